#pragma once

#include "journal/events/event_ids.h"

// The events under which an effect can be filed to end
// (game_state::add_effect_until): the start and end of a turn, the end of a
// phase and of a combat, and two that the expiry listener never hears, the
// start of a combat and the end of the game, under which an effect stays in
// force for the rest of the game. The game state keeps one expiry list for
// each, made by its constructor, and refuses any other id.
const int expiry_event_ids[] = {EVENT_ID_NEW_TURN,       EVENT_ID_TURN_ENDED,    EVENT_ID_PHASE_EXIT,
                                EVENT_ID_COMBAT_STARTED, EVENT_ID_COMBAT_ENDED, EVENT_ID_GAME_OVER};

// Whether an effect can be filed under the id; readers of an ability's
// expiry event use it to refuse any other id when a piece file is loaded.
inline bool is_expiry_event_id(int event_id) {
    for (int id : expiry_event_ids) {
        if (id == event_id) return true;
    }
    return false;
}
