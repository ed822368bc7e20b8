#pragma once

#include <cstddef>
#include <cstdint>

// One committed group of journal records. The records of every frame lie
// in one list of the game state (committed_changes), oldest first: a frame
// is its number and where its records begin there, and it ends where the
// next frame begins (the last one at the list's end). A frame costs no list
// of its own, so a long search path of small frames keeps only its records.
//
// The stamp names the journaled state the frame left behind (see
// game_state::journal_stamp): undoing the frames above it brings that state
// back, and with it the stamp.
struct journal_frame {
    int number = 0;
    std::size_t first = 0;
    std::uint64_t stamp = 0;
};
