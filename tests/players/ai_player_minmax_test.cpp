/*
 * Tests the minimax computer player's choice over small hand-built move trees in Silver's action
 * phase. The fixture seats the player, listens for the AI-turn event and offers decide(), which
 * asks the player's chooser about the phase's offered moves with no worker lists. The tests cover
 * choosing against Gold's best reply, a random pick among certain defeats, and an empty offer.
 */
#include "players/ai_player_minmax.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "support/game_tree_test.h"
#include "support/state_dump.h"
#include "support/zeroed_eval_tables.h"

namespace {

// A position in Silver's action phase where Silver is a minimax player
// looking two phases and two moves ahead, and only the victory points the
// moves give count.
class MinimaxPlayer : public game_tree_test {
protected:
    ai_player_minmax ai{"Silver", 4, 2, 2};
    zeroed_eval_tables scores;
    std::vector<std::string> heard;
    event_listener listener = [this](int, game_state*, const std::string& text, void*) {
        // The suffix marks an announcement made after the search had already executed a move, so
        // the first test can tell that the player announced itself before searching.
        heard.push_back(text + (moves_run() > 0 ? " (after a move)" : ""));
    };

    void SetUp() override {
        t.seat_silver(ai);
        t.start_action_phase(2);
        t.game.add_event_listener(EVENT_ID_AI_TAKING_TURN, &listener);
        t.game.commit_frame(nullptr);
    }

    action* decide() {
        action_chooser choose = ai.chooser(&t.game);
        return choose(&t.game, t.phase_object.offered, nullptr, &ai);
    }
};

TEST_F(MinimaxPlayer, AnnouncesItselfThenSearchesWithTheFlagSetAndLeavesTheGameAsItWas) {
    tree_move* a = move("A", ai, 1);
    tree_move* b = move("B", ai, 0);
    a->follow_ups.push_back(t.game.make_action_group({move("A1", t.gold, 2), move("A2", t.gold, 0)}));
    b->follow_ups.push_back(t.game.make_action_group({move("B1", t.gold, 0), move("B2", t.gold, 0)}));
    t.phase_object.offered = {a, b};
    const std::string before = dump_state(t.game);

    // A wins a point but Gold answers with A1 for two, so A nets -1 while B nets 0, and B is
    // chosen.
    EXPECT_EQ(decide(), b);
    EXPECT_EQ(heard, std::vector<std::string>{"AI player Silver is thinking..."});
    EXPECT_TRUE(a->searching_seen);
    EXPECT_TRUE(b->searching_seen);
    EXPECT_FALSE(ai.is_searching);
    EXPECT_EQ(dump_state(t.game), before);
    EXPECT_EQ(t.game.search_depth, 0);
}

TEST_F(MinimaxPlayer, PicksAtRandomWhenEveryCandidateLoses) {
    for (int i = 0; i < 4; ++i) {
        tree_move* losing = move("L" + std::to_string(i), ai, 0);
        losing->wins_for = &t.gold;
        t.phase_object.offered.push_back(losing);
    }
    std::vector<int> picked(4, 0);
    for (int round = 0; round < 40; ++round) {
        action* chosen = decide();
        // Each chosen action must be one of the four offered, and its index is tallied.
        auto it = std::find(t.phase_object.offered.begin(), t.phase_object.offered.end(), chosen);
        ASSERT_NE(it, t.phase_object.offered.end());
        ++picked[it - t.phase_object.offered.begin()];
        EXPECT_FALSE(ai.is_searching);
    }
    // Not always the first, as a search result would be.
    EXPECT_LT(picked[0], 40);
}

TEST_F(MinimaxPlayer, NoCandidateNoChoice) {
    // With nothing offered, the chooser answers null and still leaves the searching flag cleared.
    EXPECT_EQ(decide(), nullptr);
    EXPECT_FALSE(ai.is_searching);
}

}  // namespace
