/*
 * A one-step choice that puts a damaged piece on the destruction marking of destroying_player.
 * When the caller gave a list, it also appends the piece to that list through the journal, so the
 * caller's marking loop can tell the piece has been decided. execute always returns false.
 */
#include "actions/action_mark_for_destruction.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/state_change.h"

// Pointers start null; init sets them before the action is offered.
action_mark_for_destruction::action_mark_for_destruction()
    : piece(nullptr), marked_pieces(nullptr), destroying_player(nullptr) {
    type_id = class_type_id;
}

void action_mark_for_destruction::init(::player* acting, ::piece* target, ::player* destroyer,
                                       std::vector<::piece*>* marked) {
    player = acting;
    piece = target;
    destroying_player = destroyer;
    marked_pieces = marked;
    parent = nullptr;
}

// An object of another class falls back to the base equality. For this class, two actions whose
// pieces share a display name are equal whenever the base equality agrees, even if the pieces
// differ.
bool action_mark_for_destruction::equals(const action& other) const {
    const action_mark_for_destruction* that = dynamic_cast<const action_mark_for_destruction*>(&other);
    if (that == nullptr) return action::equals(other);
    if (piece->display_name != that->piece->display_name) return false;
    return action::equals(other);
}

std::string action_mark_for_destruction::to_string() const {
    return "Mark " + piece->display_name + " for destruction";
}

bool action_mark_for_destruction::execute(game_state* game, action_group_list&) {
    game->mark_for_destruction(piece, destroying_player);
    // A null list skips the append, so only the game's marking happens.
    if (marked_pieces != nullptr) game->journal_piece_list(STATE_CHANGE_OP_ADD, marked_pieces, piece);
    return false;
}
