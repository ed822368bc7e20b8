#pragma once

#include <cstddef>
#include <cstdint>

// The number of a committed frame. Every commit takes the next one and none
// is given twice, so a game whose searches commit a million frames a second
// runs through them for as long as it lasts: 64 bits never run out.
using frame_number = std::int64_t;

// One committed group of journal records. The records of every frame lie
// in one list of the game state (committed_changes), oldest first: a frame
// is its number and where its records begin there, and it ends where the
// next frame begins (the last one at the list's end). A frame costs no list
// of its own, so a long search path of small frames keeps only its records.
struct journal_frame {
    frame_number number = 0;
    std::size_t first = 0;
};
