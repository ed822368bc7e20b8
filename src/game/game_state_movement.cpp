// Moving pieces between zones: the journaled move itself, the zone events
// that tell the rules what happened (entering or leaving play, entering a
// cell, changing zones), and the moves with a fixed destination (removal
// from the game, sacrifice, banishment, the graveyard, a spawn).

#include <cstdint>
#include <string>

#include "abilities/framework/static_ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_banished.h"
#include "journal/events/event_info_piece_changed_zone.h"
#include "journal/events/event_info_piece_entered_play.h"
#include "journal/events/event_info_piece_exited_play.h"
#include "journal/events/event_info_piece_removed_from_game.h"
#include "journal/events/event_info_piece_sacrificed.h"
#include "journal/hooks/value_hook_runners.h"
#include "journal/state_change.h"
#include "players/player.h"

namespace {

// The id of a removal from the game; it has no name among the event ids.
const int removed_from_game_event = 3005;

void* event_data(int event_id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(event_id)); }


// A report line filed under the event it describes.
void report(game_state* game, int event_id, const std::string& text) {
    event_entity::raise_event(EVENT_ID_INFO, game, text, event_data(event_id));
}

// "LABEL: TEXT", or the text alone when nothing is named as asking for it.
std::string labelled(const std::string& label, const std::string& text) {
    return label.empty() ? text : label + ": " + text;
}

}  // namespace

void game_state::move_piece(piece* p, zone* from, zone* to, bool spawned, const char* prefix) {
    // The piece leaves the zone it actually stands in, whatever zone the
    // caller names, so that no piece can ever stand in two zones' lists.
    if (p->zone != nullptr) from = p->zone;
    if (from != nullptr) journal_piece_list(STATE_CHANGE_OP_REMOVE, &from->pieces, p);
    journal_piece_list(STATE_CHANGE_OP_ADD, &to->pieces, p);
    journal_piece_zone(p, to);

    // The listeners see the piece in its new zone.
    raise_piece_zone_events(to, from, p, spawned);

    // A search hears the move without its text.
    if (!anyone_searching()) {
        std::string text = p->display_name + " was moved from " + (from != nullptr ? from->name : std::string()) +
                           " to " + to->name;
        if (prefix != nullptr) text = std::string(prefix) + ": " + text;
        event_entity::raise_event(EVENT_ID_PIECE_MOVED, this, text, p);
    } else {
        event_entity::notify_event(EVENT_ID_PIECE_MOVED, this, p);
    }
}

void game_state::raise_piece_zone_events(zone* to, zone* from, piece* p, bool spawned) {
    // An event that no listener hears gets no record: each send below first
    // asks whether anyone listens (a listener registered by an earlier one's
    // listeners is asked about in time, as the asking comes right before
    // each send).
    bool searching = anyone_searching();
    bool from_board = is_board_cell(from);
    bool to_board = is_board_cell(to);

    if (from_board && to_board && from != to) {
        if (has_event_listeners(EVENT_ID_PIECE_ENTERED_CELL)) {
            event_info_piece_changed_zone info(p, from, to);
            event_entity::notify_event(EVENT_ID_PIECE_ENTERED_CELL, this, &info);
        }
        if (!searching) report(this, EVENT_ID_PIECE_ENTERED_CELL, p->display_name + " entered cell " + to->name);
        return;
    }

    if (from_board && !to_board) {
        // Both records name the controller the piece had in play, not the
        // owner that forget_piece_state gives it back to.
        player* controller_in_play = p->controller;
        if (has_event_listeners(EVENT_ID_PIECE_EXITED_PLAY)) {
            event_info_piece_exited_play exited(p, from, to);
            event_entity::notify_event(EVENT_ID_PIECE_EXITED_PLAY, this, &exited);
        }
        if (!searching) report(this, EVENT_ID_PIECE_EXITED_PLAY, p->display_name + " exited play");
        unmark_piece(p, false);
        forget_piece_state(p);
        for (static_ability* ability : p->static_abilities) ability->disable(this, from);
        if (has_event_listeners(EVENT_ID_PIECE_CHANGED_ZONE)) {
            event_info_piece_changed_zone changed(p, from, to);
            changed.controller = controller_in_play;
            event_entity::notify_event(EVENT_ID_PIECE_CHANGED_ZONE, this, &changed);
        }
        if (!searching) report(this, EVENT_ID_PIECE_CHANGED_ZONE, p->display_name + " changed zones");
        return;
    }

    if (!from_board && to_board) {
        // A new stay in play: effects that remembered the piece's earlier
        // stay no longer apply to it.
        journal_set_int(&p->incarnation, p->incarnation + 1);
        for (static_ability* ability : p->static_abilities) ability->enable(this, from, to, spawned);
        if (has_event_listeners(EVENT_ID_PIECE_ENTERED_PLAY)) {
            event_info_piece_entered_play info(p, from, to, spawned);
            event_entity::notify_event(EVENT_ID_PIECE_ENTERED_PLAY, this, &info);
        }
        if (!searching) {
            report(this, EVENT_ID_PIECE_ENTERED_PLAY,
                   spawned ? p->display_name + " spawned in " + to->name : p->display_name + " came into play");
        }
        if (p->is_unique) check_unique_conflict(p);
        return;
    }

    // Off the board on both sides, or from a cell to the same cell.
    if (has_event_listeners(EVENT_ID_PIECE_CHANGED_ZONE)) {
        event_info_piece_changed_zone info(p, from, to);
        event_entity::notify_event(EVENT_ID_PIECE_CHANGED_ZONE, this, &info);
    }
    if (!searching) report(this, EVENT_ID_PIECE_CHANGED_ZONE, p->display_name + " changed zones");
}

void game_state::remove_piece_from_game(piece* p) {
    zone* left = p->zone;
    // The power it had where it stood, modifiers of play included.
    event_info_piece_removed_from_game info(p, left, run_power_modifiers(power_modifiers, this, p));
    move_piece(p, left, p->owner->out_of_play, false, nullptr);
    event_entity::notify_event(removed_from_game_event, this, &info);
    if (!anyone_searching()) report(this, removed_from_game_event, p->display_name + " removed from the game");
}

void game_state::sacrifice_piece(piece* p, player* sacrificing, const std::string& label) {
    zone* left = p->zone;
    event_info_piece_sacrificed info(p, left, run_power_modifiers(power_modifiers, this, p), sacrificing);
    move_piece(p, left, p->owner->graveyard, false, nullptr);
    event_entity::notify_event(EVENT_ID_PIECE_SACRIFICED, this, &info);
    if (!anyone_searching()) {
        report(this, EVENT_ID_PIECE_SACRIFICED,
               labelled(label, p->display_name + " sacrificed from " + (left != nullptr ? left->name : "")));
    }
}

void game_state::banish_piece(piece* p, const std::string& label) {
    zone* left = p->zone;
    event_info_piece_banished info(p, left, run_power_modifiers(power_modifiers, this, p));
    move_piece(p, left, p->owner->reserves, false, nullptr);
    event_entity::notify_event(EVENT_ID_PIECE_BANISHED, this, &info);
    if (!anyone_searching()) {
        report(this, EVENT_ID_PIECE_BANISHED,
               labelled(label, p->display_name + " banished from " + (left != nullptr ? left->name : "")));
    }
}

void game_state::move_piece_to_graveyard(piece* p) { move_piece(p, p->zone, p->owner->graveyard, false, nullptr); }

void game_state::move_spawned_piece(piece* p, zone* from, zone* to) { move_piece(p, from, to, true, nullptr); }
