/*
 * Builds the option of choosing one piece or none: init fills chooser, piece and label with no
 * parent, equality goes by piece name with a null piece allowed, and executing changes nothing, so
 * the rule that offered it reads the piece.
 */
#include "actions/action_choose_piece.h"

#include "game/piece.h"

action_choose_piece::action_choose_piece() : piece(nullptr) { type_id = class_type_id; }

void action_choose_piece::init(::player* chooser, ::piece* chosen, const std::string& label) {
    player = chooser;
    parent = nullptr;
    piece = chosen;
    text = label;
}

bool action_choose_piece::equals(const action& other) const {
    const action_choose_piece* that = dynamic_cast<const action_choose_piece*>(&other);
    if (that == nullptr) return action::equals(other);
    // With either piece null, the two are equal only when both are null, so a no-piece option
    // never matches a real piece.
    if (piece == nullptr || that->piece == nullptr) {
        if (piece != that->piece) return false;
    } else if (piece->display_name != that->piece->display_name) {
        return false;
    }
    return action::equals(other);
}

std::string action_choose_piece::to_string() const {
    if (piece == nullptr) return text + ": Choose no piece";
    return text + ": Choose " + piece->display_name;
}

bool action_choose_piece::execute(game_state*, action_group_list&) { return false; }
