#pragma once

#include <string>

// Aspect-cost texts such as "VVF": one letter per point, V for valor, F for
// fear, M for madness, P for passion, always in that order.

// Sets the four counts to the number of "V", "F", "M" and "P" in the text;
// every other character (lower case included) is skipped.
void count_aspect_letters(const std::string& text, int& valor, int& fear,
                          int& madness, int& passion);

// "V" valor times, then "F", "M" and "P"; a count of zero or less adds
// nothing.
std::string aspect_letters(int valor, int fear, int madness, int passion);
