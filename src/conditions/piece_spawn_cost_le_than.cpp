/*
 * Passes a piece whose printed spawn cost is at most an amount computed by cost_calculation.
 */
#include "conditions/piece_spawn_cost_le_than.h"

#include "calculations/calculation.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

piece_spawn_cost_le_than::piece_spawn_cost_le_than(calculation* cost_calculation_)
    : condition("spawn cost le than calculated amount"), cost_calculation(cost_calculation_) {
    type_id = CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN;
}

// With no calculation, every piece fails.
bool piece_spawn_cost_le_than::test_piece(game_state* game, ability* source, piece* candidate) {
    if (cost_calculation == nullptr) return false;
    // The amount is evaluated afresh for each candidate, with the game, the ability and no extra
    // input.
    const int amount = cost_calculation->evaluate(game, source, calculation_extra::none());
    // With an amount of 3, a piece of cost 3 passes.
    return amount >= candidate->spawn_cost;
}
