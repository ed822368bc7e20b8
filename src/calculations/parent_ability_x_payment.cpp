/*
 * Adds additional to the x_payment stored on the asking ability's parent. dynamic_cast gives null
 * for any parent that is not an activated_ability, and the result is then 0.
 */
#include "calculations/parent_ability_x_payment.h"

#include "abilities/framework/activated_ability.h"
#include "foundation/condition_types.h"

parent_ability_x_payment::parent_ability_x_payment(int additional_)
    : calculation("parent ability x payment"), additional(additional_) {
    type_id = CALCULATION_TYPE_PARENT_ABILITY_X_PAYMENT;
}

int parent_ability_x_payment::evaluate(game_state*, ability* source, const calculation_extra&) const {
    if (source == nullptr) return 0;
    const activated_ability* paid = dynamic_cast<const activated_ability*>(source->parent_ability);
    if (paid == nullptr) return 0;
    // The sum is taken in long long, so an x_payment of INT_MAX plus an additional of 1 cannot
    // overflow before clamp_to_int.
    return clamp_to_int(static_cast<long long>(paid->x_payment) + additional);
}
