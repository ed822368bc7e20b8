/*
 * Negates piece_has_lineage for the stored lineage val, asked of the game for the candidate.
 */
#include "conditions/piece_is_not_of_lineage.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"

piece_is_not_of_lineage::piece_is_not_of_lineage(int val_) : condition("Piece is not of lineage"), val(val_) {
    type_id = CONDITION_TYPE_PIECE_IS_NOT_OF_LINEAGE;
}

// The game must not be null. The ability is unnamed because it is never read.
bool piece_is_not_of_lineage::test_piece(game_state* game, ability*, piece* candidate) {
    return !game->piece_has_lineage(candidate, val);
}
