/*
 * Condition that asks the game state whether a piece lies in a graveyard.
 */
#include "conditions/piece_in_graveyard.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"

piece_in_graveyard::piece_in_graveyard() : condition("Piece in graveyard") {
    type_id = CONDITION_TYPE_PIECE_IN_GRAVEYARD;
}

bool piece_in_graveyard::test_piece(game_state* game, ability*, piece* candidate) {
    // The ability is not read and may be null.
    return game->is_in_graveyard(candidate);
}
