/*
 * Holds the optional hook run before a fatal exit message.
 */
#include "foundation/fatal_exit.h"

void (*before_fatal_exit)() = nullptr;

void prepare_fatal_exit()
{
    if (before_fatal_exit != nullptr)
        before_fatal_exit();
}
