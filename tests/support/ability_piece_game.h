#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "support/warband_text_game.h"

class action;
class piece;
class zone;

// A seeded game of the ability fixture pieces (the piece files under the
// subdirectories of tests/data/ability_pieces), set up from two warband
// texts as the program sets one up: computer players, no worker threads.
// The test drives it one decision at a time, as the game loop does: build
// the legal actions, then take one of them.
struct ability_piece_game : warband_text_game {
    // What setup printed.
    std::string printed;

    // Warband texts as in a warband file ("Name % ZONE_C3\nName\n").
    ability_piece_game(const std::string& silver_warband, const std::string& gold_warband, int seed = 1);

    // The piece of that name (without its tag letter) in the zone
    // ("ZONE_C3", "ZONE_GOLD_RESERVES"); fails the test and answers null
    // when there is none.
    piece* find(const std::string& name, const std::string& zone_name);
    zone* at(const std::string& zone_name);
    int phase_id() const;

    // Opens a decision: builds the legal actions and answers their texts.
    std::vector<std::string> build();
    // Closes the decision opened by build: executes the legal action with
    // the text (fails the test when there is none), or the last one.
    void take(const std::string& text);
    void take_last();
    // Takes the last action offered, decision after decision, until the
    // phase is reached (and nothing is pending), then stops before
    // building.
    void advance_to(int phase_id);

private:
    void close(action* chosen);
};
