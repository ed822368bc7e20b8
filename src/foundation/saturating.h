#pragma once

#include <climits>

// Int arithmetic on values that come from outside (rules and evaluation
// files, piece files, options) or are made from them: computed wide and
// clamped to the int range, so that a value at the int limits gives a
// defined, saturated result instead of an overflow. Every sum, difference,
// product or negation of such numbers goes through these, so that the whole
// program saturates alike.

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

// -INT_MIN does not fit: it comes out as INT_MAX.
inline int negate_clamped(int a)
{
    return clamp_to_int(-static_cast<long long>(a));
}
