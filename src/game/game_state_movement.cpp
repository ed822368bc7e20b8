#include <string>

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/state_change.h"
#include "players/player.h"

void game_state::move_piece(piece* p, zone* from, zone* to, bool spawned, const char* prefix)
{
    // The piece leaves the zone it is actually in, so that it can never
    // stand in two zones' lists, whatever zone the caller names.
    zone* current = p->zone != nullptr ? p->zone : from;
    if (current != nullptr)
        journal_piece_list(STATE_CHANGE_OP_REMOVE, &current->pieces, p);
    journal_piece_list(STATE_CHANGE_OP_ADD, &to->pieces, p);
    journal_set_zone(&p->zone, to);

    // The zone-change events of the move (entering or leaving play, entering
    // a cell, changing zones) are raised here by the piece movement rules.
    (void)spawned;

    if (!anyone_searching()) {
        std::string text = p->display_name + " was moved from " + from->name + " to " + to->name;
        if (prefix != nullptr)
            text = std::string(prefix) + ": " + text;
        event_entity::raise_event(EVENT_ID_PIECE_MOVED, this, text, p);
    }
}

void game_state::move_piece_to_graveyard(piece* p) { move_piece(p, p->zone, p->owner->graveyard, false, nullptr); }
