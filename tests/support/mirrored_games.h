#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/test_game.h"
#include "support/tree_move.h"
#include "turns/action_chooser.h"

// A main test game with worker copies that hold the same hand-built game
// tree, for the worker pool: each copy's moves are the counterparts of the
// main game's, position by position. Every game starts in Silver's first
// action phase with no scoring cells, as inside a step of the game loop.
// The main game's silver side may be replaced (by a computer player) before
// the tree is built.
struct mirrored_games {
    test_game main;
    std::vector<std::unique_ptr<test_game>> copies;
    std::vector<std::unique_ptr<tree_move>> moves;
    // The main game's candidates and the copies' counterparts of them.
    std::vector<action*> candidates;
    counterpart_lists counterparts;

    explicit mirrored_games(int copy_count);

    // A move of the tree, owned by the set.
    tree_move* move(const std::string& label, player& side, int points);
    // Builds the same tree in the main game and in every copy: the builder
    // is called once per game, main first, with the set, the game and its
    // silver and gold players, and answers that game's candidates, which
    // the game's phase also offers.
    using tree_builder =
        std::function<std::vector<action*>(mirrored_games& set, test_game& g, player& silver, player& gold)>;
    void build(const tree_builder& builder);
    // Hands the copies to the main game as its worker copies.
    void attach_copies();
};
