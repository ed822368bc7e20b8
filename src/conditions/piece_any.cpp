/*
 * Piece condition that accepts every candidate without reading any argument.
 */
#include "conditions/piece_any.h"

#include "foundation/condition_types.h"

piece_any::piece_any() : condition("Any piece") {
    type_id = CONDITION_TYPE_PIECE_ANY;
}

bool piece_any::test_piece(game_state*, ability*, piece*) { return true; }
