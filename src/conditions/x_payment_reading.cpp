/*
 * Reads the X payment only from an ability that dynamic_cast shows to be an activated ability.
 */
#include "conditions/x_payment_reading.h"

#include "abilities/framework/activated_ability.h"

bool read_x_payment(const ability* source, int& x) {
    const activated_ability* activated = dynamic_cast<const activated_ability*>(source);
    if (activated == nullptr) return false;
    x = activated->x_payment;
    return true;
}
