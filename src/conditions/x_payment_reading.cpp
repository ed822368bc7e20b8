#include "conditions/x_payment_reading.h"

#include <climits>

#include "abilities/framework/activated_ability.h"

bool read_x_payment(const ability* source, int& x) {
    const activated_ability* activated = dynamic_cast<const activated_ability*>(source);
    if (activated == nullptr) return false;
    x = activated->x_payment;
    return true;
}

int add_clamped(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}
