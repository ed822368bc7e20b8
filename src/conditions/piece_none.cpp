/*
 * Rejects every piece.
 */
#include "conditions/piece_none.h"

piece_none::piece_none() : condition("none piece") {
    type_id = class_type_id;
}

// The result is a constant false; no argument is read.
bool piece_none::test_piece(game_state*, ability*, piece*) { return false; }
