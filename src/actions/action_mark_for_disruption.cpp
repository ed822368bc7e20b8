/*
 * A one-step choice that puts a damaged piece on the game's disruption marking. When the caller
 * gave a list, it also appends the piece to that list through the journal, so the caller's marking
 * loop will skip it afterwards. execute always returns false.
 */
#include "actions/action_mark_for_disruption.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/state_change.h"

action_mark_for_disruption::action_mark_for_disruption() : piece(nullptr), marked_pieces(nullptr) {
    type_id = class_type_id;
}

void action_mark_for_disruption::init(::player* acting, ::piece* target, std::vector<::piece*>* marked) {
    player = acting;
    piece = target;
    marked_pieces = marked;
    parent = nullptr;
}

// Pieces are compared by display name, not identity, and then the base equality must also hold.
bool action_mark_for_disruption::equals(const action& other) const {
    const action_mark_for_disruption* that = dynamic_cast<const action_mark_for_disruption*>(&other);
    if (that == nullptr) return action::equals(other);
    if (piece->display_name != that->piece->display_name) return false;
    return action::equals(other);
}

std::string action_mark_for_disruption::to_string() const {
    return "Mark " + piece->display_name + " for disruption";
}

bool action_mark_for_disruption::execute(game_state* game, action_group_list&) {
    game->mark_for_disruption(piece);
    // With a null list, only the game's marking is made.
    if (marked_pieces != nullptr) game->journal_piece_list(STATE_CHANGE_OP_ADD, marked_pieces, piece);
    return false;
}
