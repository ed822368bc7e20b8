#pragma once

// Registration and removal of an event listener on behalf of the object that
// owns it (an effect or a pooled action). Both are journaled, and so is the
// hold the registration puts on its owner: while the listener is registered
// the game state keeps the owner out of its pool, so the listener's address
// stays valid and the object is not initialised again for another use.

#include <algorithm>
#include <map>
#include <vector>

#include "actions/action.h"
#include "game/game_state.h"
#include "journal/events/event_listener.h"

// Appends the listener to the id's listener list and holds its owner.
inline void register_listener(game_state* game, int event_id, event_listener* listener, action* owner) {
    game->add_event_listener(event_id, listener);
    game->hold_object(owner);
}

// Whether the listener is registered for the id.
inline bool is_listener_registered(const game_state* game, int event_id, const event_listener* listener) {
    std::map<int, std::vector<event_listener*>*>::const_iterator found = game->listeners.find(event_id);
    if (found == game->listeners.end()) return false;
    const std::vector<event_listener*>& list = *found->second;
    return std::find(list.begin(), list.end(), listener) != list.end();
}

// Removes the first registration of the listener for the id and drops the
// hold it put on its owner. A listener that is not registered for the id
// changes nothing and records nothing.
inline void unregister_listener(game_state* game, int event_id, event_listener* listener, action* owner) {
    if (!is_listener_registered(game, event_id, listener)) return;
    game->remove_event_listener(event_id, listener);
    game->drop_hold(owner);
}
