/*
 * Banishes one piece for a rule named by the source text and records, through the journal, whether
 * the game reported that piece banished. execute attaches result_listener to
 * EVENT_ID_PIECE_BANISHED only around the banish call, so on_piece_banished hears just the events
 * that call raises.
 */
#include "actions/action_banish_piece.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_banished.h"

action_banish_piece::action_banish_piece() : piece(nullptr), banished(false) { type_id = class_type_id; }

void action_banish_piece::init(::player* acting, ::piece* target, const std::string& text) {
    player = acting;
    piece = target;
    parent = nullptr;
    banished = false;
    // The lambda captures this; init reassigns it at each use, so the listener always reports to
    // the object being set up.
    result_listener = [this](int id, game_state* game, const std::string& event_text, void* data) {
        on_piece_banished(id, game, event_text, data);
    };
    source_text = text;
}

bool action_banish_piece::equals(const action& other) const {
    const action_banish_piece* that = dynamic_cast<const action_banish_piece*>(&other);
    if (that == nullptr) return action::equals(other);
    if (piece->display_name != that->piece->display_name) return false;
    return action::equals(other);
}

std::string action_banish_piece::to_string() const { return source_text + ": Banish piece " + piece->display_name; }

bool action_banish_piece::execute(game_state* game, action_group_list&) {
    event_entity::add_event_listener(game, EVENT_ID_PIECE_BANISHED, &result_listener);
    game->banish_piece(piece, source_text);
    event_entity::remove_event_listener(game, EVENT_ID_PIECE_BANISHED, &result_listener);
    // A single step: nothing is left to offer.
    return false;
}

void action_banish_piece::on_piece_banished(int, game_state* game, const std::string&, void* data) {
    const event_info_piece_banished* info = static_cast<const event_info_piece_banished*>(data);
    // Written through the journal so that a search's undo clears banished again; a banishment of
    // any other piece during the call is ignored.
    if (info != nullptr && info->piece == piece) game->journal_set_bool(&banished, true);
}
