#pragma once

#include <memory>
#include <string>

#include "support/piece_directory_scope.h"
#include "support/temp_file.h"

class game_state;

// What the games set up from warband texts share: the pieces directory
// pointed at the test piece files and indexed, the two warband texts
// written to files and named as the warbands of a fresh game state, and the
// game seeded. The derived game calls setup with its own settings.
struct warband_text_game {
    piece_directory_scope pieces;
    temp_file silver_file;
    temp_file gold_file;
    std::unique_ptr<game_state> game;
    // The setup's verdict, and whether the game can start.
    std::string message;
    bool ready = false;

protected:
    // Warband texts as in a warband file ("Name % ZONE_C3\nName\n").
    warband_text_game(const std::string& directory, const std::string& silver_warband,
                      const std::string& gold_warband, int seed);
    ~warband_text_game();
};
