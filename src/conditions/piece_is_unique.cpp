/*
 * Passes exactly those pieces whose is_unique flag is set.
 */
#include "conditions/piece_is_unique.h"

#include "foundation/condition_types.h"
#include "game/piece.h"

piece_is_unique::piece_is_unique() : condition("Piece is unique") {
    type_id = CONDITION_TYPE_PIECE_IS_UNIQUE;
}

// Only the flag is read; the name itself is not examined here.
bool piece_is_unique::test_piece(game_state*, ability*, piece* candidate) { return candidate->is_unique; }
