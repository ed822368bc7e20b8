/*
 * Delegates the whole test to holds.
 */
#include "conditions/piece_is_not_ability_owner.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"

piece_is_not_ability_owner::piece_is_not_ability_owner() : condition("Piece is ability not owner") {
    type_id = CONDITION_TYPE_PIECE_IS_NOT_ABILITY_OWNER;
}

// Only the ability and the candidate are handed on; the game is not passed to holds.
bool piece_is_not_ability_owner::test_piece(game_state*, ability* source, piece* candidate) { return holds(source, candidate); }
