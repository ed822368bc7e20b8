/*
 * Has a player sacrifice a piece on behalf of a named source. Through the journal, it records the
 * zone the piece was in and whether the sacrifice event for that piece was heard. execute hooks
 * the result listener onto the sacrifice event only around the game's sacrifice call, and the
 * listener sets sacrificed when the event's piece is this action's piece.
 */
#include "actions/action_sacrifice_piece.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_sacrificed.h"

action_sacrifice_piece::action_sacrifice_piece()
    : piece(nullptr), sacrificed_from(nullptr), sacrificed(false) {
    type_id = class_type_id;
}

void action_sacrifice_piece::init(::player* acting, ::piece* target, const std::string& text) {
    player = acting;
    piece = target;
    parent = nullptr;
    // init clears both results and rebinds the listener to this object, so a reused object starts
    // with no earlier result.
    sacrificed = false;
    sacrificed_from = nullptr;
    result_listener = [this](int id, game_state* game, const std::string& event_text, void* data) {
        on_piece_sacrificed(id, game, event_text, data);
    };
    source_text = text;
}

// Pieces compare by their shown names, which tell two copies of one
// miniature apart.
bool action_sacrifice_piece::equals(const action& other) const {
    const action_sacrifice_piece* that = dynamic_cast<const action_sacrifice_piece*>(&other);
    if (that == nullptr) return action::equals(other);
    if (piece->display_name != that->piece->display_name) return false;
    if (source_text != that->source_text) return false;
    return action::equals(other);
}

std::string action_sacrifice_piece::to_string() const {
    const std::string& name = piece->display_name;
    // The text tells whether the acting player controls the piece; when the controller is someone
    // else, it reads as a choice to sacrifice.
    if (piece->controller == player) return source_text + ": Sacrifice piece " + name;
    return source_text + ": Choose to sacrifice piece " + name;
}

bool action_sacrifice_piece::execute(game_state* game, action_group_list&) {
    event_entity::add_event_listener(game, EVENT_ID_PIECE_SACRIFICED, &result_listener);
    // This is read before the sacrifice call, so it keeps the zone the piece was in when the
    // sacrifice began.
    game->journal_set_zone(&sacrificed_from, piece->zone);
    game->sacrifice_piece(piece, player, source_text);
    event_entity::remove_event_listener(game, EVENT_ID_PIECE_SACRIFICED, &result_listener);
    return false;
}

void action_sacrifice_piece::on_piece_sacrificed(int, game_state* game, const std::string&, void* data) {
    const event_info_piece_sacrificed* info = static_cast<const event_info_piece_sacrificed*>(data);
    if (info != nullptr && info->piece == piece) game->journal_set_bool(&sacrificed, true);
}
