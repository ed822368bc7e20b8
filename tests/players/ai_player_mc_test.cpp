/*
 * Checks the Monte Carlo chooser on a tree of test moves. The fixture seats it as Silver, listens
 * for its taking-turn event and commits the setup. candidate() offers a move followed by a forced
 * move of Gold that ends the game for the named winner. decide() builds the chooser and runs it on
 * the offered moves, and choices() repeats that forty times, counting the picks and checking that
 * the searching flag is cleared after each one.
 */
#include "players/ai_player_mc.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "support/game_tree_test.h"
#include "support/state_dump.h"

namespace {

// Silver is a Monte Carlo player with ten playouts per candidate, in its
// first action phase. Each candidate is followed by one forced move that
// ends the game for the winner the test names.
class MonteCarloPlayer : public game_tree_test {
protected:
    ai_player_mc ai{"Silver", 4, 10, 2, 2};
    std::vector<std::string> heard;
    event_listener listener = [this](int, game_state*, const std::string& text, void*) {
        // The suffix marks an announcement heard after a move has run, so a bare message shows the
        // announcement came before any playout.
        heard.push_back(text + (moves_run() > 0 ? " (after a move)" : ""));
    };

    void SetUp() override {
        t.seat_silver(ai);
        t.start_action_phase(2);
        t.game.add_event_listener(EVENT_ID_AI_TAKING_TURN, &listener);
        t.game.commit_frame(nullptr);
    }

    // A candidate after which the winner wins at once.
    tree_move* candidate(const std::string& label, player* winner) {
        tree_move* c = move(label, ai, 0);
        tree_move* end = move(label + " ends", t.gold, 0);
        end->wins_for = winner;
        c->follow_ups.push_back(t.game.make_action_group({end}));
        t.phase_object.offered.push_back(c);
        return c;
    }
    action* decide() {
        action_chooser choose = ai.chooser(&t.game);
        return choose(&t.game, t.phase_object.offered, nullptr, &ai);
    }
    // How often each candidate is chosen in forty decisions.
    std::vector<int> choices() {
        std::vector<int> picked(t.phase_object.offered.size(), 0);
        for (int round = 0; round < 40; ++round) {
            action* chosen = decide();
            auto it = std::find(t.phase_object.offered.begin(), t.phase_object.offered.end(), chosen);
            EXPECT_NE(it, t.phase_object.offered.end());
            // Only found picks are counted, so an action that is not in the list cannot index past
            // picked; the EXPECT above has already recorded that failure.
            if (it != t.phase_object.offered.end()) ++picked[static_cast<std::size_t>(it - t.phase_object.offered.begin())];
            EXPECT_FALSE(ai.is_searching);
        }
        return picked;
    }
};

TEST_F(MonteCarloPlayer, AnnouncesItselfThenPlaysOutWithTheFlagSetAndTakesTheWinner) {
    EXPECT_EQ(ai.candidate_tolerance, 0.0);
    tree_move* loss = candidate("L", &t.gold);
    tree_move* win = candidate("W", &ai);
    const std::string before = dump_state(t.game);

    EXPECT_EQ(decide(), win);
    EXPECT_EQ(heard, std::vector<std::string>{"AI player Silver is thinking..."});
    // Both candidates saw the searching flag set, so each one was played out; the dump comparison
    // below shows every playout was taken back.
    EXPECT_TRUE(loss->searching_seen);
    EXPECT_TRUE(win->searching_seen);
    EXPECT_FALSE(ai.is_searching);
    EXPECT_EQ(dump_state(t.game), before);
    EXPECT_EQ(t.game.search_depth, 0);
}

TEST_F(MonteCarloPlayer, PicksAtRandomAmongTheBestOrAmongAllWhenNoneWins) {
    candidate("W1", &ai);
    candidate("L", &t.gold);
    candidate("W2", &ai);
    std::vector<int> picked = choices();
    EXPECT_EQ(picked[1], 0);
    EXPECT_GT(picked[0], 0);
    EXPECT_GT(picked[2], 0);

    t.phase_object.offered.clear();
    for (int i = 0; i < 4; ++i) candidate("L" + std::to_string(i), &t.gold);
    picked = choices();
    // With all four losing, no candidate is best. Fewer than forty picks of L0 shows the choice is
    // not simply the first candidate.
    EXPECT_LT(picked[0], 40);
}

TEST_F(MonteCarloPlayer, NoCandidateNoChoice) {
    EXPECT_EQ(decide(), nullptr);
    EXPECT_FALSE(ai.is_searching);
}

}  // namespace
