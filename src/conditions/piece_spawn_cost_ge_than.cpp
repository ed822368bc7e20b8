/*
 * Passes a piece whose printed spawn cost is at least val.
 */
#include "conditions/piece_spawn_cost_ge_than.h"

#include "foundation/condition_types.h"
#include "game/piece.h"

piece_spawn_cost_ge_than::piece_spawn_cost_ge_than(int val_) : condition("spawn_cost_ge_than piece"), val(val_) {
    type_id = CONDITION_TYPE_PIECE_SPAWN_COST_GE_THAN;
}

// The inclusive comparison reads the field directly, with no hooks applied.
bool piece_spawn_cost_ge_than::test_piece(game_state*, ability*, piece* candidate) {
    return candidate->spawn_cost >= val;
}
