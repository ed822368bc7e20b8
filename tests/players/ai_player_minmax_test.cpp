#include "players/ai_player_minmax.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/enumerations.h"
#include "foundation/eval_config.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "support/state_dump.h"
#include "support/test_game.h"
#include "support/tree_move.h"

namespace {

// A position in Silver's action phase where Silver is a minimax player
// looking two phases and two moves ahead, and only the victory points the
// moves give count.
class MinimaxPlayer : public ::testing::Test {
protected:
    test_game t;
    ai_player_minmax ai{"Silver", 4, 2, 2};
    std::vector<std::unique_ptr<tree_move>> moves;
    std::vector<std::string> heard;
    event_listener listener = [this](int, game_state*, const std::string& text, void*) {
        heard.push_back(text + (moves_run() > 0 ? " (after a move)" : ""));
    };
    int saved_scores[2][eval_zone_columns];

    void SetUp() override {
        std::memcpy(saved_scores, eval_tables, sizeof saved_scores);
        std::memset(eval_tables, 0, sizeof eval_tables);
        ai.is_silver = true;
        ai.opponent = &t.gold;
        t.gold.opponent = &ai;
        t.game.silver_player = &ai;
        t.game.scoring_cell_masks[0] = t.game.scoring_cell_masks[1] = 0;
        t.game.start_game_done = true;
        t.game.first_player = t.game.action_first_player = &ai;
        t.game.second_player = t.game.action_second_player = &t.gold;
        t.set_phase(PHASE_ID_ACTION1_P1);
        t.game.init_depth_pools(2);
        t.game.search_depth = 0;
        t.game.add_event_listener(EVENT_ID_AI_TAKING_TURN, &listener);
        t.game.commit_frame(nullptr);
    }
    void TearDown() override { std::memcpy(eval_tables, saved_scores, sizeof saved_scores); }

    tree_move* move(const std::string& label, player& side, int points) {
        moves.emplace_back(new tree_move(label, &side, points));
        return moves.back().get();
    }
    int moves_run() const {
        int runs = 0;
        for (const auto& m : moves) runs += m->runs;
        return runs;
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
        auto it = std::find(t.phase_object.offered.begin(), t.phase_object.offered.end(), chosen);
        ASSERT_NE(it, t.phase_object.offered.end());
        ++picked[it - t.phase_object.offered.begin()];
        EXPECT_FALSE(ai.is_searching);
    }
    // Not always the first, as a search result would be.
    EXPECT_LT(picked[0], 40);
}

TEST_F(MinimaxPlayer, NoCandidateNoChoice) {
    EXPECT_EQ(decide(), nullptr);
    EXPECT_FALSE(ai.is_searching);
}

}  // namespace
