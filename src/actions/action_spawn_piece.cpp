/*
 * Runs the spawn as a two-state machine held in the action's state: state 1 pays when asked,
 * notifies listeners and may pause for queued resolutions; state 2 moves the piece. Any other
 * state returns false without doing anything.
 */
#include "actions/action_spawn_piece.h"

#include <cstdint>

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_spawning.h"

action_spawn_piece::action_spawn_piece() : zone(nullptr), paying_player(nullptr), pay_cost(false), piece(nullptr) {
    type_id = class_type_id;
}

void action_spawn_piece::init(::player* chooser, ::player* payer, ::piece* spawned, ::zone* destination, bool pay) {
    player = chooser;
    paying_player = payer;
    piece = spawned;
    zone = destination;
    pay_cost = pay;
    parent = nullptr;
    state = 1;
}

bool action_spawn_piece::equals(const action& other) const {
    const action_spawn_piece* that = dynamic_cast<const action_spawn_piece*>(&other);
    if (that == nullptr) return action::equals(other);
    if (piece->display_name != that->piece->display_name || zone->id != that->zone->id) return false;
    return action::equals(other);
}

std::string action_spawn_piece::to_string() const {
    return "Spawn " + piece->display_name + " in [" + zone->name + "]";
}

bool action_spawn_piece::execute(game_state* game, action_group_list&) {
    if (state == 1) {
        if (pay_cost) game->pay_spawn_cost(piece, zone, paying_player);
        // Journaled, so an undo restores state 1; it is set before listeners hear of the spawn, so
        // that a pause resumes at the move and does not pay again.
        game->journal_set_int(&state, 2);
        {
            event_info_piece_spawning info(piece, this);
            notify_event(EVENT_ID_PIECE_SPAWNING, game, &info);
        }
        if (!game->anyone_searching()) {
            // The event id travels in the data pointer as an integer, telling listeners which
            // event this text reports.
            raise_event(EVENT_ID_INFO, game,
                        "Spawning " + piece->display_name + " from " + piece->zone->name + " to " + zone->name,
                        reinterpret_cast<void*>(static_cast<std::intptr_t>(EVENT_ID_PIECE_SPAWNING)));
        }
        // Resolutions that the spawning queued run while the piece still
        // stands where it was; the move waits for the next step.
        if (!game->triggered_queue.empty()) return true;
    } else if (state != 2) {
        return false;
    }
    // The move starts from the piece's current zone, not one recorded at init, so a resolution
    // that moved it meanwhile is taken into account.
    game->move_spawned_piece(piece, piece->zone, zone);
    return false;
}
