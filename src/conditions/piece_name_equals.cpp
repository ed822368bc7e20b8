/*
 * Checks whether the candidate's name equals val, leaving the comparison wholly to folded_equals.
 */
#include "conditions/piece_name_equals.h"

#include "conditions/folded_text.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

piece_name_equals::piece_name_equals(const std::string& val_) : condition("Piece name equals"), val(val_) {
    type_id = CONDITION_TYPE_PIECE_NAME_EQUALS;
}

// Only the name field is passed; the game and the ability go unused.
bool piece_name_equals::test_piece(game_state*, ability*, piece* candidate) {
    return folded_equals(candidate->name, val);
}
