/*
 * Condition passing an enemy creature of the controller of the ability's piece, via the static
 * holds test.
 */
#include "conditions/piece_is_enemy.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"

piece_is_enemy::piece_is_enemy() : condition("Piece is an enemy") {
    type_id = CONDITION_TYPE_PIECE_IS_ENEMY;
}

bool piece_is_enemy::test_piece(game_state* game, ability* source, piece* candidate) {
    // A missing ability, owner or controller fails inside holds before the game is asked.
    return holds(game, source, candidate);
}
