#pragma once

#include "journal/events/event_listener.h"
#include "journal/state_change_vector.h"

// Journal record of a list of event listeners (held by address).
class state_change_vector_event_listener
    : public state_change_vector<event_listener*, STATE_CHANGE_EVENT_LISTENER_LIST> {};
