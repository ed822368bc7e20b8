/*
 * Compares the candidate's current power with the X payment read from the asking ability's parent.
 */
#include "conditions/piece_power_greater_than_parent_ability_x_payment.h"

#include "abilities/framework/ability.h"
#include "conditions/x_payment_reading.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "journal/hooks/value_hook_runners.h"

piece_power_greater_than_parent_ability_x_payment::piece_power_greater_than_parent_ability_x_payment()
    : condition("power > than parent_ability x payment") {
    type_id = CONDITION_TYPE_PIECE_POWER_GREATER_THAN_PARENT_ABILITY_X_PAYMENT;
}

// x starts at 0 but is used only once read_x_payment has succeeded.
bool piece_power_greater_than_parent_ability_x_payment::test_piece(game_state* game, ability* source,
                                                                   piece* candidate) {
    int x = 0;
    // A missing ability, or a parent from which read_x_payment cannot read, fails every piece.
    if (source == nullptr || !read_x_payment(source->parent_ability, x)) return false;
    // The comparison is strict: with X 2, power 3 passes and power 2 fails.
    return run_power_modifiers(game->power_modifiers, game, candidate) > x;
}
