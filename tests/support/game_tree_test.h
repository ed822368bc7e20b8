#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_game.h"
#include "support/tree_move.h"

class player;

// A fixture for tests of the search and the computer players: a test game
// and the moves of a hand-built game tree, which the fixture owns.
class game_tree_test : public ::testing::Test {
protected:
    test_game t;
    std::vector<std::unique_ptr<tree_move>> moves;

    // A move of the side's that gives it the points.
    tree_move* move(const std::string& label, player& side, int points);
    // The same, but the move also begins the next turn.
    tree_move* turn(const std::string& label, player& side, int points);
    // How often the moves have run so far, runs taken back included.
    int moves_run() const;
};
