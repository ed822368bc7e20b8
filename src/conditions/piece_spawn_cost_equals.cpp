/*
 * Compares the printed spawn cost with val, or with the X of the ability's current variable-cost
 * activation when val is -1.
 */
#include "conditions/piece_spawn_cost_equals.h"

#include "abilities/framework/activated_ability.h"
#include "actions/action_activate_x_cost_ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

piece_spawn_cost_equals::piece_spawn_cost_equals(int val_) : condition("spawn_cost =="), val(val_) {
    type_id = CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS;
}

// Any val other than -1 is a plain comparison with the printed cost.
bool piece_spawn_cost_equals::test_piece(game_state*, ability* source, piece* candidate) {
    if (val != -1) return candidate->spawn_cost == val;
    // Only a variable-cost activation carries an X; any other leaves the
    // test open.
    const activated_ability* activated = dynamic_cast<const activated_ability*>(source);
    // A null ability also fails this cast, so it lets every piece pass.
    if (activated == nullptr) return true;
    const action_activate_x_cost_ability* activation =
        dynamic_cast<const action_activate_x_cost_ability*>(activated->activating_action);
    // An activating action of another kind, or none, lets every piece pass.
    if (activation == nullptr) return true;
    // With X 3, only pieces of printed cost 3 pass.
    return candidate->spawn_cost == activation->x;
}
