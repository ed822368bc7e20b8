/*
 * Keeps the amount read from the element and returns it unchanged at every evaluation.
 */
#include "calculations/discrete_value.h"

#include "foundation/condition_types.h"

discrete_value::discrete_value(int val_) : calculation("discrete value"), val(val_) {
    type_id = CALCULATION_TYPE_DISCRETE_VALUE;
}

int discrete_value::evaluate(game_state*, ability*, const calculation_extra&) const { return val; }
