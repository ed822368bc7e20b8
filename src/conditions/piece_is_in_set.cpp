/*
 * Condition passing a piece whose set number equals the one given at construction.
 */
#include "conditions/piece_is_in_set.h"

#include "game/piece.h"

piece_is_in_set::piece_is_in_set(int set_) : condition("Piece is in set"), set(set_) {
    type_id = class_type_id;
}

bool piece_is_in_set::test_piece(game_state*, ability*, piece* candidate) { return candidate->set == set; }
