/*
 * Compares the candidate's printed spawn cost with that of the piece carrying the asking ability.
 */
#include "conditions/piece_spawn_cost_le_ability_owning_piece_spawn_cost.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

piece_spawn_cost_le_ability_owning_piece_spawn_cost::piece_spawn_cost_le_ability_owning_piece_spawn_cost()
    : condition("spawn cost le than ability owning piece spawn cost") {
    type_id = CONDITION_TYPE_PIECE_SPAWN_COST_LE_ABILITY_OWNING_PIECE_SPAWN_COST;
}

// Without an ability or its piece, the test fails. The comparison is inclusive: with an owner cost
// of 4, cost 4 passes and cost 5 fails.
bool piece_spawn_cost_le_ability_owning_piece_spawn_cost::test_piece(game_state*, ability* source,
                                                                     piece* candidate) {
    if (source == nullptr || source->owner == nullptr) return false;
    return candidate->spawn_cost <= source->owner->spawn_cost;
}
