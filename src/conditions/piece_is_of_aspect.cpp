/*
 * Asks the game whether the candidate has the aspect val, with no further filtering.
 */
#include "conditions/piece_is_of_aspect.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"

piece_is_of_aspect::piece_is_of_aspect(int val_) : condition("Piece is of aspect"), val(val_) {
    type_id = CONDITION_TYPE_PIECE_IS_OF_ASPECT;
}

// The game must not be null; the answer is piece_has_aspect's.
bool piece_is_of_aspect::test_piece(game_state* game, ability*, piece* candidate) {
    return game->piece_has_aspect(candidate, val);
}
