/*
 * Removes one piece from the game on behalf of a named source and records, through the journal,
 * whether the removal event for that piece was heard. init binds the result listener to this
 * object, and execute hooks it onto the removal event only for the length of the game's removal
 * call.
 */
#include "actions/action_remove_piece_from_game.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_info_piece_removed_from_game.h"

action_remove_piece_from_game::action_remove_piece_from_game() : piece(nullptr), removed(false) {
    type_id = class_type_id;
}

void action_remove_piece_from_game::init(::player* acting, ::piece* target, const std::string& text) {
    player = acting;
    piece = target;
    parent = nullptr;
    removed = false;
    // The listener calls back into this object, so init rebuilds it together with the reset of
    // removed; a reused object never carries an earlier result.
    result_listener = [this](int id, game_state* game, const std::string& event_text, void* data) {
        on_piece_removed(id, game, event_text, data);
    };
    source_text = text;
}

bool action_remove_piece_from_game::equals(const action& other) const {
    const action_remove_piece_from_game* that = dynamic_cast<const action_remove_piece_from_game*>(&other);
    if (that == nullptr) return action::equals(other);
    if (piece->display_name != that->piece->display_name) return false;
    if (source_text != that->source_text) return false;
    return action::equals(other);
}

std::string action_remove_piece_from_game::to_string() const {
    return source_text + ": Remove piece " + piece->display_name + " from the game";
}

bool action_remove_piece_from_game::execute(game_state* game, action_group_list&) {
    // Because the listener is hooked only around this call, removals at other times go unheard.
    // Removal events for other pieces raised during the call are dropped by the piece check in
    // on_piece_removed.
    event_entity::add_event_listener(game, removed_event, &result_listener);
    game->remove_piece_from_game(piece);
    event_entity::remove_event_listener(game, removed_event, &result_listener);
    return false;
}

void action_remove_piece_from_game::on_piece_removed(int, game_state* game, const std::string&, void* data) {
    const event_info_piece_removed_from_game* info = static_cast<const event_info_piece_removed_from_game*>(data);
    if (info != nullptr && info->piece == piece) game->journal_set_bool(&removed, true);
}
