/*
 * Adds the element's additional amount to the X the asking activated ability last paid. The sum is
 * widened to long long, so it clamps at the int range instead of overflowing.
 */
#include "calculations/ability_x_payment.h"

#include "abilities/framework/activated_ability.h"
#include "foundation/condition_types.h"

ability_x_payment::ability_x_payment(int additional_) : calculation("ability x payment"), additional(additional_) {
    type_id = CALCULATION_TYPE_ABILITY_X_PAYMENT;
}

int ability_x_payment::evaluate(game_state*, ability* source, const calculation_extra&) const {
    const activated_ability* paid = dynamic_cast<const activated_ability*>(source);
    // Both a null source and a source that is not an activated ability make dynamic_cast give
    // null, so both give 0.
    if (paid == nullptr) return 0;
    return clamp_to_int(static_cast<long long>(paid->x_payment) + additional);
}
