#pragma once

// Comparisons of texts that ignore letter case the way the name conditions
// do: only the capitals A to Z fold, to a to z; every other byte, those above
// 127 included, compares as it is. The texts are compared where they stand,
// folding byte by byte, so nothing is copied.

#include <string>

// The byte with A to Z folded to a to z.
inline char fold_byte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The two texts have the same length and the same bytes once folded.
bool folded_equals(const std::string& a, const std::string& b);

// The folded part occurs in the folded text as a contiguous run, at any
// position; an empty part occurs in every text.
bool folded_contains(const std::string& text, const std::string& part);
