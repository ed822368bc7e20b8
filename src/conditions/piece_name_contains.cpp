/*
 * Checks whether val occurs in the candidate's name, leaving the comparison wholly to
 * folded_contains.
 */
#include "conditions/piece_name_contains.h"

#include "conditions/folded_text.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

piece_name_contains::piece_name_contains(const std::string& val_) : condition("Piece name contains"), val(val_) {
    type_id = CONDITION_TYPE_PIECE_NAME_CONTAINS;
}

// val is read at each call, so a change to the field changes what matches.
bool piece_name_contains::test_piece(game_state*, ability*, piece* candidate) {
    return folded_contains(candidate->name, val);
}
