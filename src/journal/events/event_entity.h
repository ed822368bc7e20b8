#pragma once

#include <string>

#include "journal/events/event_listener.h"

class game_state;

// The one empty text that every notified event carries. Built at start-up
// and never written afterwards, so every game state on every thread shares it.
extern const std::string empty_event_text;

// The common root of the objects that send events and register listeners
// (players, phases, actions and so every ability and effect). It holds no
// data: its operations use only their arguments, so they are static and any
// code may call them as event_entity::raise_event(...).
class event_entity {
public:
    // Registers the listener for the id, journaled (see
    // game_state::add_event_listener).
    static void add_event_listener(game_state* game, int event_id, event_listener* listener);

    // Removes one registration of the listener for the id, journaled.
    static void remove_event_listener(game_state* game, int event_id, event_listener* listener);

    // Calls the id's listeners, first registered first, with the text and
    // the data: a message line, or one of the rule events sent with a text.
    static void raise_event(int event_id, game_state* game, const std::string& text, void* data);

    // Calls the id's listeners with the empty text and the data: a rule
    // event carrying its record or object.
    static void notify_event(int event_id, game_state* game, void* data);
};
