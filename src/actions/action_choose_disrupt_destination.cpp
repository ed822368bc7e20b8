/*
 * Moves a disrupted piece to a chosen cell, in up to two executions of one action. The first pass
 * sets state to state_move, notifies destination_chosen_event so listeners may clear proceed, and
 * reports the choice outside searches. If triggered groups are then queued, execute answers true
 * and the move waits for the next call. The move runs the disruption hook with result_listener
 * attached, then hands the piece to the running battle or clears its damage.
 */
#include "actions/action_choose_disrupt_destination.h"

#include <cstdint>

#include "actions/action_regular_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/hooks/piece_destruction.h"

action_choose_disrupt_destination::action_choose_disrupt_destination()
    : piece(nullptr), disrupted(false), destination(nullptr), proceed(true) {
    type_id = class_type_id;
}

void action_choose_disrupt_destination::init(::player* chooser, ::zone* target_cell, ::piece* target) {
    player = chooser;
    piece = target;
    destination = target_cell;
    parent = nullptr;
    proceed = true;
    state = state_announce;
    disrupted = false;
    result_listener = [this](int id, game_state* game, const std::string& text, void* data) {
        on_piece_disrupted(id, game, text, data);
    };
}

bool action_choose_disrupt_destination::equals(const action& other) const {
    const action_choose_disrupt_destination* that = dynamic_cast<const action_choose_disrupt_destination*>(&other);
    if (that == nullptr) return action::equals(other);
    if (piece->display_name != that->piece->display_name) return false;
    if (destination->id != that->destination->id) return false;
    return action::equals(other);
}

std::string action_choose_disrupt_destination::to_string() const {
    return "Disrupt " + piece->display_name + " to [" + destination->name + "]";
}

bool action_choose_disrupt_destination::execute(game_state* game, action_group_list&) {
    if (state == state_announce) {
        // The state is advanced before the notification so that a call made after the queued
        // groups resolve goes straight to the move.
        game->journal_set_int(&state, state_move);
        event_entity::notify_event(destination_chosen_event, game, this);
        if (!game->anyone_searching()) {
            std::string text = "Disrupting " + piece->display_name + " from " + piece->zone->name + " to " +
                               destination->name;
            // The event id travels as the data pointer itself, widened through intptr_t.
            event_entity::raise_event(EVENT_ID_INFO, game, text,
                                      reinterpret_cast<void*>(static_cast<std::intptr_t>(destination_chosen_event)));
        }
        // What the announcement queued resolves before the piece moves.
        if (!game->triggered_queue.empty()) return true;
    }
    // A cancelled move ends the action with the piece untouched.
    if (state != state_move || !proceed) return false;

    // Listening to both outcomes marks disrupted whether or not the piece actually moved; the
    // listener is attached only for the hook call.
    event_entity::add_event_listener(game, EVENT_ID_PIECE_DISRUPTED_MOVED, &result_listener);
    event_entity::add_event_listener(game, EVENT_ID_PIECE_DISRUPTED_NO_MOVE, &result_listener);
    resolve_piece_disruption(game->piece_disrupted_hooks, game, piece, destination);
    event_entity::remove_event_listener(game, EVENT_ID_PIECE_DISRUPTED_NO_MOVE, &result_listener);
    event_entity::remove_event_listener(game, EVENT_ID_PIECE_DISRUPTED_MOVED, &result_listener);

    // During a battle the running battle, taken as an action_regular_attack, records the piece;
    // outside one, its damage is cleared at once.
    if (game->current_battle != nullptr) {
        static_cast<action_regular_attack*>(game->current_battle)->add_disrupted_piece(game, piece);
    } else {
        game->clear_damage(piece);
    }
    return false;
}

void action_choose_disrupt_destination::on_piece_disrupted(int, game_state* game, const std::string&, void* data) {
    const event_info_piece_disrupted* info = static_cast<const event_info_piece_disrupted*>(data);
    // Journaled so that an undo clears the flag.
    if (info != nullptr && info->piece == piece) game->journal_set_bool(&disrupted, true);
}
