/*
 * Passes exactly those pieces whose is_location flag is set.
 */
#include "conditions/piece_is_location.h"

#include "foundation/condition_types.h"
#include "game/piece.h"

piece_is_location::piece_is_location() : condition("Piece is an location") {
    type_id = CONDITION_TYPE_PIECE_IS_LOCATION;
}

// Only the flag on the piece is read, so nothing about the game or the ability can change the
// answer.
bool piece_is_location::test_piece(game_state*, ability*, piece* candidate) { return candidate->is_location; }
