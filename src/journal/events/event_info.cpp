/*
 * Defaults the base record's constructor and virtual destructor, so text starts empty.
 */
#include "journal/events/event_info.h"

event_info::event_info() = default;

event_info::~event_info() = default;
