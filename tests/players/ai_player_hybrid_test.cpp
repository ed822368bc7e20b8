#include "players/ai_player_hybrid.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "players/monte_carlo_playouts.h"
#include "support/game_tree_test.h"
#include "support/state_dump.h"
#include "support/zeroed_eval_tables.h"

namespace {

// Silver is a hybrid player with one-turn playouts and a one-move search:
// the playouts see only what the forced move after a candidate gains, the
// search only what the candidate itself gains.
class HybridPlayer : public game_tree_test {
protected:
    int saved_horizon = playout_horizon;
    ai_player_hybrid ai{"Silver", 4, 6, 1, 2, 1};
    zeroed_eval_tables scores;
    std::vector<std::string> heard;
    event_listener listener = [this](int, game_state*, const std::string& text, void*) { heard.push_back(text); };

    void SetUp() override {
        t.seat_silver(ai);
        t.start_action_phase(2);
        t.game.turn = 1;
        t.game.add_event_listener(EVENT_ID_AI_TAKING_TURN, &listener);
        t.game.commit_frame(nullptr);
    }
    void TearDown() override { playout_horizon = saved_horizon; }

    // A candidate worth `own` points at once, then a forced move that gains
    // `later` and ends the turn.
    tree_move* candidate(const std::string& label, int own, int later) {
        tree_move* c = move(label, ai, own);
        c->follow_ups.push_back(t.game.make_action_group({turn(label + "+", ai, later)}));
        t.phase_object.offered.push_back(c);
        return c;
    }
    action* decide() {
        action_chooser choose = ai.chooser(&t.game);
        return choose(&t.game, t.phase_object.offered, nullptr, &ai);
    }
};

TEST_F(HybridPlayer, SetsThePlayoutHorizonAndNoTolerance) {
    EXPECT_EQ(playout_horizon, 1);
    EXPECT_EQ(ai.candidate_tolerance, 0.0);
    ai_player_hybrid other("Gold", 4, 6, 3, 2, 1);
    EXPECT_EQ(playout_horizon, 3);
}

// A alone gains later: taken without a search, which would prefer B's
// immediate points.
TEST_F(HybridPlayer, TakesTheOnePlayoutLeaderWithoutSearching) {
    tree_move* a = candidate("A", 0, 1);
    candidate("B", 2, 0);
    const std::string before = dump_state(t.game);
    EXPECT_EQ(decide(), a);
    EXPECT_EQ(heard, std::vector<std::string>{"AI player Silver is thinking..."});
    EXPECT_FALSE(ai.is_searching);
    EXPECT_EQ(dump_state(t.game), before);
    EXPECT_EQ(t.game.search_depth, 0);
}

// A and C tie in the playouts, so the search decides among all three.
TEST_F(HybridPlayer, SearchesEveryCandidateWhenThePlayoutsTie) {
    candidate("A", 0, 1);
    tree_move* b = candidate("B", 2, 0);
    candidate("C", 0, 1);
    EXPECT_EQ(decide(), b);

    // Nothing gained anywhere: the search decides too.
    t.phase_object.offered.clear();
    candidate("D", 0, 0);
    tree_move* e = candidate("E", 1, 0);
    EXPECT_EQ(decide(), e);
}

TEST_F(HybridPlayer, PicksAtRandomWhenTheSearchFindsOnlyDefeats) {
    for (int i = 0; i < 4; ++i) candidate("L" + std::to_string(i), 0, 0)->wins_for = &t.gold;
    std::vector<int> picked(4, 0);
    for (int round = 0; round < 40; ++round) {
        action* chosen = decide();
        auto it = std::find(t.phase_object.offered.begin(), t.phase_object.offered.end(), chosen);
        ASSERT_NE(it, t.phase_object.offered.end());
        ++picked[static_cast<std::size_t>(it - t.phase_object.offered.begin())];
        EXPECT_FALSE(ai.is_searching);
    }
    EXPECT_LT(picked[0], 40);
}

// Made with -1 turns, the hybrid ranks by full playouts counted in wins:
// W's forced move wins the game but gains no victory point.
TEST_F(HybridPlayer, MinusOneTurnsRanksByWins) {
    ai_player_hybrid full("Silver", 4, 6, -1, 2, 1);
    EXPECT_EQ(playout_horizon, -1);
    tree_move* w = move("W", ai, 0);
    tree_move* win = move("W+", ai, 0);
    win->wins_for = &ai;
    w->follow_ups.push_back(t.game.make_action_group({win}));
    // B only ends the turn, again and again until the game is a draw.
    tree_move* b = turn("B", ai, 0);
    t.phase_object.offered = {b};
    std::vector<action*> candidates = {b, w};
    EXPECT_EQ(monte_carlo_rank(t.game, ai, candidates, nullptr, 4, false), std::vector<action*>{w});
}

}  // namespace
