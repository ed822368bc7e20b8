#pragma once

#include <climits>

// Int arithmetic on values that come from outside (rules and evaluation
// files, options): computed wide and clamped to the int range, so that a
// value at the int limits gives a defined, saturated result instead of an
// overflow.

inline int clamp_to_int(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

inline int add_clamped(int a, int b)
{
    return clamp_to_int(static_cast<long long>(a) + b);
}

inline int subtract_clamped(int a, int b)
{
    return clamp_to_int(static_cast<long long>(a) - b);
}

inline int multiply_clamped(int a, int b)
{
    return clamp_to_int(static_cast<long long>(a) * b);
}
