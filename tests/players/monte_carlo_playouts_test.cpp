#include "players/monte_carlo_playouts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "players/ai_job.h"
#include "players/ai_player_mc.h"
#include "support/allocation_counter.h"
#include "support/game_tree_test.h"
#include "support/state_dump.h"

namespace {

// Silver is a Monte Carlo player in its first action phase; only the moves
// of the tree change the game.
class MonteCarloPlayouts : public game_tree_test {
protected:
    ai_player_mc ai{"Silver", 4, 10, 2, 2};
    int saved_horizon = playout_horizon;

    void SetUp() override {
        t.seat_silver(ai);
        t.start_action_phase(4);
        t.game.turn = 1;
        t.game.rng.seed(static_cast<boost::int32_t>(7));
        ai.is_searching = true;
    }
    void TearDown() override { playout_horizon = saved_horizon; }

    // A move of Silver's that ends the game for the winner.
    tree_move* ending(const std::string& label, player* winner) {
        tree_move* m = move(label, ai, 0);
        m->wins_for = winner;
        return m;
    }
    // A candidate whose only follow-up is the single move next.
    tree_move* then(tree_move* candidate, action* next) {
        candidate->follow_ups.push_back(t.game.make_action_group({next}));
        return candidate;
    }
    std::vector<action*> rank(std::vector<action*> candidates, int iterations, bool full) {
        t.phase_object.offered = candidates;
        return monte_carlo_rank(t.game, ai, candidates, nullptr, iterations, full);
    }
};

TEST_F(MonteCarloPlayouts, CandidateThatEndsTheGameScoresEveryPlayoutOrNone) {
    tree_move* win = ending("win", &ai);
    tree_move* loss = ending("loss", &t.gold);
    ai_job job;
    job.iterations = 5;
    const std::string before = dump_state(t.game);
    for (tree_move* m : {win, loss}) {
        const int mark = t.game.execute_action(m);
        EXPECT_EQ(random_playouts(t.game, ai, ai, job), m == win ? 5 : 0);
        t.game.undo_to_frame(mark);
        EXPECT_EQ(m->runs, 1);  // no playout step was made
    }
    EXPECT_EQ(dump_state(t.game), before);
    EXPECT_EQ(rank({loss, win}, 5, true), std::vector<action*>{win});
}

// After X, Gold picks at random between a win for either side; the playouts
// count Silver's wins, take every move back and repeat exactly from the same
// generator state.
TEST_F(MonteCarloPlayouts, RandomPlayoutsCountWinsAndTakeEverythingBack) {
    tree_move* x = move("X", ai, 0);
    tree_move* silver_wins = move("G1", t.gold, 0);
    silver_wins->wins_for = &ai;
    tree_move* gold_wins = move("G2", t.gold, 0);
    gold_wins->wins_for = &t.gold;
    x->follow_ups.push_back(t.game.make_action_group({silver_wins, gold_wins}));
    ai_job job;
    job.iterations = 200;

    const std::string before = dump_state(t.game);
    const int mark = t.game.execute_action(x);
    const std::string after_x = dump_state(t.game);
    const boost::rand48 generator = t.game.rng;
    const int wins = random_playouts(t.game, ai, ai, job);
    EXPECT_EQ(dump_state(t.game), after_x);
    EXPECT_EQ(t.game.search_depth, 0);
    EXPECT_EQ(silver_wins->runs, wins);
    EXPECT_EQ(silver_wins->runs + gold_wins->runs, 200);
    EXPECT_GT(wins, 60);
    EXPECT_LT(wins, 140);

    t.game.rng = generator;
    EXPECT_EQ(random_playouts(t.game, ai, ai, job), wins);
    t.game.undo_to_frame(mark);
    EXPECT_EQ(dump_state(t.game), before);
}

// The same random choice, once behind a forced single move: the forced
// step draws nothing, so the same leaves are reached as often.
TEST_F(MonteCarloPlayouts, ASingleActionStepDoesNotStepTheGenerator) {
    std::vector<int> runs[2];
    for (int forced = 0; forced < 2; ++forced) {
        std::vector<action*> leaves;
        for (int i = 0; i < 3; ++i) {
            tree_move* leaf = move("L" + std::to_string(i), t.gold, 0);
            leaf->wins_for = i == 0 ? &ai : &t.gold;
            leaves.push_back(leaf);
        }
        tree_move* x = move("X", ai, 0);
        if (forced) {
            tree_move* single = move("S", t.gold, 0);
            single->follow_ups.push_back(t.game.make_action_group(leaves));
            then(x, single);
        } else {
            x->follow_ups.push_back(t.game.make_action_group(leaves));
        }
        t.game.rng.seed(static_cast<boost::int32_t>(11));
        const int mark = t.game.execute_action(x);
        ai_job job;
        job.iterations = 30;
        random_playouts(t.game, ai, ai, job);
        t.game.undo_to_frame(mark);
        for (action* leaf : leaves) runs[forced].push_back(static_cast<tree_move*>(leaf)->runs);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// Bounded playouts of one turn: after A Silver's forced move gains 2, after
// B 1, after C nothing; what the candidates give themselves does not count.
TEST_F(MonteCarloPlayouts, BoundedPlayoutsScoreTheGainAfterTheCandidate) {
    playout_horizon = 1;
    tree_move* a = then(move("A", ai, 5), turn("A+", ai, 2));
    tree_move* b = then(move("B", ai, 0), turn("B+", ai, 1));
    tree_move* c = then(move("C", ai, 3), turn("C+", t.gold, 0));
    const std::string before = dump_state(t.game);

    ai_job job;
    job.iterations = 4;
    const int mark = t.game.execute_action(a);
    EXPECT_EQ(bounded_playouts(t.game, ai, ai, job), 8);
    t.game.undo_to_frame(mark);

    const struct {
        double tolerance;
        std::vector<action*> selected;
    } cases[] = {
        {0.0, {a}},
        {0.5, {a, b}},   // b's 4 is half of a's 8
        {1.0, {a, b, c}},
    };
    for (const auto& c_ : cases) {
        ai.candidate_tolerance = c_.tolerance;
        EXPECT_EQ(rank({a, b, c}, 4, false), c_.selected) << c_.tolerance;
    }
    EXPECT_EQ(dump_state(t.game), before);
    EXPECT_EQ(t.game.search_depth, 0);

    // Gold's gains count against Silver: nothing above 0, nothing selected.
    tree_move* d = then(move("D", ai, 0), turn("D+", t.gold, 1));
    EXPECT_TRUE(rank({c, d}, 4, false).empty());
}

TEST_F(MonteCarloPlayouts, HorizonZeroOrNoIterationsSelectNothing) {
    tree_move* gain = turn("A+", ai, 2);
    tree_move* a = then(move("A", ai, 0), gain);
    tree_move* b = then(move("B", ai, 0), turn("B+", ai, 2));

    playout_horizon = 0;
    EXPECT_TRUE(rank({a, b}, 4, false).empty());
    EXPECT_EQ(gain->runs, 0);

    // No playouts: the ranking gives the game its generator back.
    playout_horizon = 1;
    const boost::rand48 before = t.game.rng;
    EXPECT_TRUE(rank({a, b}, 0, false).empty());
    EXPECT_TRUE(t.game.rng == before);
}

// Two candidates with the same game behind them score alike, in whatever
// order they are ranked: each is played out from the generator state of the
// decision, not from where the one before left it. The game gets that state
// back.
TEST_F(MonteCarloPlayouts, EveryCandidateIsPlayedOutFromTheDecisionsGeneratorState) {
    std::vector<action*> candidates;
    std::vector<tree_move*> silver_wins;
    for (int i = 0; i < 3; ++i) {
        tree_move* x = move("X" + std::to_string(i), ai, 0);
        std::vector<action*> replies;
        for (int j = 0; j < 3; ++j) {
            tree_move* reply = move("R" + std::to_string(i) + std::to_string(j), t.gold, 0);
            reply->wins_for = j == 0 ? &ai : &t.gold;
            replies.push_back(reply);
        }
        silver_wins.push_back(static_cast<tree_move*>(replies[0]));
        x->follow_ups.push_back(t.game.make_action_group(replies));
        candidates.push_back(x);
    }
    const boost::rand48 before = t.game.rng;
    rank(candidates, 40, true);
    EXPECT_TRUE(t.game.rng == before);
    EXPECT_GT(silver_wins[0]->runs, 0);
    EXPECT_EQ(silver_wins[0]->runs, silver_wins[1]->runs);
    EXPECT_EQ(silver_wins[0]->runs, silver_wins[2]->runs);

    rank({candidates[2], candidates[1]}, 40, true);
    EXPECT_EQ(silver_wins[1]->runs, silver_wins[0]->runs * 2);
    EXPECT_EQ(silver_wins[2]->runs, silver_wins[0]->runs * 2);
}

TEST_F(MonteCarloPlayouts, TiesAtToleranceZeroSelectBothInCandidateOrder) {
    tree_move* loss = then(move("L", ai, 0), ending("Lw", &t.gold));
    tree_move* first = then(move("W1", ai, 0), ending("W1w", &ai));
    tree_move* second = then(move("W2", ai, 0), ending("W2w", &ai));
    EXPECT_EQ(rank({first, loss, second}, 3, true), (std::vector<action*>{first, second}));
    EXPECT_EQ(rank({second, loss, first}, 3, true), (std::vector<action*>{second, first}));
}

// From the same game state, generator included, the ranking repeats; once
// warm, playouts allocate nothing.
TEST_F(MonteCarloPlayouts, RepeatsFromTheSameStateAndAllocatesNothingWhenWarm) {
    std::vector<action*> candidates;
    for (int i = 0; i < 3; ++i) {
        tree_move* x = move("X" + std::to_string(i), ai, 0);
        std::vector<action*> replies;
        for (int j = 0; j < 4; ++j) {
            tree_move* leaf = move("R" + std::to_string(i) + std::to_string(j), t.gold, 0);
            leaf->wins_for = (i + j) % 3 == 0 ? &ai : &t.gold;
            replies.push_back(leaf);
        }
        x->follow_ups.push_back(t.game.make_action_group(replies));
        candidates.push_back(x);
    }
    const boost::rand48 generator = t.game.rng;
    const std::vector<action*> first = rank(candidates, 25, true);
    t.game.rng = generator;
    EXPECT_EQ(rank(candidates, 25, true), first);

    const int mark = t.game.execute_action(candidates[0]);
    ai_job job;
    job.iterations = 25;
    for (int i = 0; i < 3; ++i) random_playouts(t.game, ai, ai, job);
    if (allocation_counting_available()) {
        start_counting_allocations();
        random_playouts(t.game, ai, ai, job);
        EXPECT_EQ(stop_counting_allocations(), 0);
    }
    t.game.undo_to_frame(mark);
}

}  // namespace
