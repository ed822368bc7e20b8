#pragma once

// A game of the reactive and Rip test pieces, set up from warband texts by
// the real loader, driven one decision at a time as the game loop drives
// it: single alternatives are taken at once, and a test picks among several
// by their texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action.h"
#include "game/game_state.h"
#include "support/fixture_piece_game.h"

namespace reactive_test_support {

inline const std::string& reactive_pieces_dir() {
    static const std::string dir = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";
    return dir;
}

struct reactive_game {
    fixture_piece_game f;
    game_state* g;

    reactive_game(const std::string& silver, const std::string& gold, int seed = 1)
        : f(reactive_pieces_dir(), silver, gold, seed), g(f.game.get()) {}

    std::vector<std::string> offered() const {
        std::vector<std::string> texts;
        for (action* a : g->legal_actions) texts.push_back(a->to_string());
        return texts;
    }
    // Takes single alternatives until several are offered (their texts) or
    // nothing is pending or queued any more (empty).
    std::vector<std::string> next_offer() {
        for (int guard = 0; guard < 200; ++guard) {
            if (g->resolution_stack.empty() && g->triggered_queue.empty()) return {};
            g->build_legal_actions();
            if (g->legal_actions.empty()) continue;
            if (g->legal_actions.size() != 1) return offered();
            g->execute_action(g->legal_actions.front());
        }
        ADD_FAILURE() << "no end of single actions";
        return {};
    }
    // Executes the first offered action whose text starts with the prefix
    // (a piece choice ends with the piece's tag letter).
    void take_starting(const std::string& prefix) {
        for (action* a : g->legal_actions) {
            if (a->to_string().compare(0, prefix.size(), prefix) != 0) continue;
            g->execute_action(a);
            return;
        }
        std::string shown;
        for (const std::string& s : offered()) shown += "\n  " + s;
        ADD_FAILURE() << "not offered: " << prefix << shown;
    }
    // Executes the offered action with the text; the test fails when none
    // has it.
    void take(const std::string& text) {
        for (action* a : g->legal_actions) {
            if (a->to_string() != text) continue;
            g->execute_action(a);
            return;
        }
        std::string shown;
        for (const std::string& s : offered()) shown += "\n  " + s;
        ADD_FAILURE() << "not offered: " << text << shown;
    }
    // Plays on to the end of everything pending, the first alternative of
    // each offer taken.
    void finish() {
        for (std::vector<std::string> offer = next_offer(); !offer.empty(); offer = next_offer())
            g->execute_action(g->legal_actions.front());
    }
};

}  // namespace reactive_test_support
