/*
 * Condition passing a piece whose is_creature flag is set.
 */
#include "conditions/piece_is_creature.h"

#include "foundation/condition_types.h"
#include "game/piece.h"

piece_is_creature::piece_is_creature() : condition("Piece is a creature") {
    type_id = CONDITION_TYPE_PIECE_IS_CREATURE;
}

// Only the flag is read, so game and ability may be null.
bool piece_is_creature::test_piece(game_state*, ability*, piece* candidate) { return candidate->is_creature; }
