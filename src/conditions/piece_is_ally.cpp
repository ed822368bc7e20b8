/*
 * Condition passing an ally of the ability's piece, delegating the whole test to holds.
 */
#include "conditions/piece_is_ally.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"

piece_is_ally::piece_is_ally() : condition("Piece is an ally") {
    type_id = CONDITION_TYPE_PIECE_IS_ALLY;
}

bool piece_is_ally::test_piece(game_state* game, ability* source, piece* candidate) {
    // Game, ability and candidate all go on to holds unchanged.
    return holds(game, source, candidate);
}
