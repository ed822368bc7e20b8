#pragma once

#include <string>

// The typed data of a rule event. The sender builds a record as a local
// object, dispatches the event with its address and destroys it when the
// dispatch returns; a listener that needs a value later copies it. Each
// event id always travels with the same record class, so a listener knows
// the class from the id.
class event_info {
public:
    event_info();
    virtual ~event_info();

    std::string text;  // empty: an event's message travels in the dispatch's text
};
