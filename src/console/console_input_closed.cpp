/*
 * Supplies the message of the exception thrown once no more keys can come.
 */
#include "console/console_input_closed.h"

// A string literal outlives every caller, so noexcept holds without allocating.
const char* console_input_closed::what() const noexcept { return "the keyboard input has ended"; }
