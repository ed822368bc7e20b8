#pragma once

#include <vector>

// The board tags of warband pieces: the i-th piece of Silver's warband is
// tagged with the i-th upper-case letter, of Gold's with the i-th lower-case
// one. Program-wide, filled once by the first game state and only read
// afterwards.
extern std::vector<char> silver_tag_letters;
extern std::vector<char> gold_tag_letters;

// Fills each table that is still empty: 'A' to 'Z' and 'a' to 'z'.
void fill_tag_letters();
