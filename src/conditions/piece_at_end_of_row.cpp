/*
 * Piece condition reading the edge_letter flag of the candidate's zone; a piece with no zone
 * fails.
 */
#include "conditions/piece_at_end_of_row.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

piece_at_end_of_row::piece_at_end_of_row() : condition("Piece is at the end of a row") {
    type_id = CONDITION_TYPE_PIECE_AT_END_OF_ROW;
}

bool piece_at_end_of_row::test_piece(game_state*, ability*, piece* candidate) {
    return candidate->zone != nullptr && candidate->zone->edge_letter;
}
