/*
 * Compares the printed spawn cost with the parent ability's X payment plus additional_cost.
 */
#include "conditions/piece_spawn_cost_equals_parent_ability_x_payment.h"

#include "abilities/framework/ability.h"
#include "conditions/x_payment_reading.h"
#include "foundation/condition_types.h"
#include "foundation/saturating.h"
#include "game/piece.h"

piece_spawn_cost_equals_parent_ability_x_payment::piece_spawn_cost_equals_parent_ability_x_payment(
    int additional_cost_)
    : condition("spawn_cost == parent ability x payment"), additional_cost(additional_cost_) {
    type_id = CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS_PARENT_ABILITY_X_PAYMENT;
}

// A missing ability, or a parent from which read_x_payment cannot read, fails every piece. Only
// then is x used.
bool piece_spawn_cost_equals_parent_ability_x_payment::test_piece(game_state*, ability* source, piece* candidate) {
    int x = 0;
    if (source == nullptr || !read_x_payment(source->parent_ability, x)) return false;
    // add_clamped forms the target: with X 2 and additional_cost 1, only cost 3 passes.
    return candidate->spawn_cost == add_clamped(x, additional_cost);
}
