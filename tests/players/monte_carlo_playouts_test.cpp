#include "players/monte_carlo_playouts.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "players/ai_job.h"
#include "players/ai_player_mc.h"
#include "support/allocation_counter.h"
#include "support/game_tree_test.h"
#include "support/pty_run.h"
#include "support/state_dump.h"
#include "support/temp_dir.h"
#include "support/text_file.h"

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

// A rule that never lets the turn end (here a move that always has one more
// step) cannot hold a playout: once the turn has taken too many steps the
// game is over, a draw, and each playout is scored from there as from any
// end. Silver leads there, so every full playout counts as Silver's, and no
// bounded one gained anything. Everything is taken back.
TEST_F(MonteCarloPlayouts, APlayoutWhoseTurnNeverEndsStillEnds) {
    tree_move* endless = move("Endless", ai, 0);
    endless->steps_left = std::numeric_limits<int>::max();
    t.game.victory_points[0] = 1;
    const std::string before = dump_state(t.game);
    const int mark = t.game.execute_action(endless);
    const std::string after = dump_state(t.game);

    ai_job job;
    job.iterations = 2;
    EXPECT_EQ(2, random_playouts(t.game, ai, ai, job));
    EXPECT_EQ(dump_state(t.game), after);
    playout_horizon = 8;
    EXPECT_EQ(0, bounded_playouts(t.game, ai, ai, job));
    EXPECT_EQ(dump_state(t.game), after);
    EXPECT_GT(endless->runs, 4);
    EXPECT_EQ(1, t.game.turn);

    t.game.undo_to_frame(mark);
    EXPECT_EQ(dump_state(t.game), before);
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

// Seeded games whose playouts once never ended, played by the program to
// their end: in the first, both sides' Nitro are armed inside the playouts
// when their initiative values tie, and only the tie's reroll disarms
// them; in the second, the searching side of style 1 assumed only 1s on a
// three-sided die, which the tournament rule rolls again in the turn after
// a 1.
TEST(MonteCarloPlayoutGames, SeededGamesWhosePlayoutsOnceNeverEndedPlayToTheirEnd) {
    const std::string source = OSKELMOOR_SOURCE_DIR;
    std::string rules = read_file(source + "/rules.conf");
    const std::string sides = "<num_sides_initiative_die>6</num_sides_initiative_die>";
    const std::string tournament = "<tournament_initiative>false</tournament_initiative>";
    ASSERT_NE(std::string::npos, rules.find(sides));
    ASSERT_NE(std::string::npos, rules.find(tournament));
    rules.replace(rules.find(sides), sides.size(), "<num_sides_initiative_die>3</num_sides_initiative_die>");
    rules.replace(rules.find(tournament), tournament.size(), "<tournament_initiative>true</tournament_initiative>");
    temp_dir directory;
    directory.write("small_die_rules.conf", rules);

    const std::string quillmoot = source + "/warbands/quillmoot.txt";
    const std::string example = source + "/warbands/example.txt";
    const struct {
        const char* name;
        std::string rules_file;
        std::vector<std::string> arguments;
    } games[] = {
        {"Quillmoot against Quillmoot, both Nitro armed", source + "/rules.conf",
         {"-s", quillmoot, "-g", quillmoot, "-o", "2", "-O", "3", "-m", "1", "-M", "3", "-r", "3", "-T", "1", "-t",
          "0", "-n", "343"}},
        {"a three-sided die under the tournament rule", directory.path() + "/small_die_rules.conf",
         {"-s", example, "-g", example, "-o", "2", "-O", "1", "-i", "1", "-r", "1", "-m", "1", "-M", "2", "-n",
          "7"}},
    };
    for (const auto& game : games) {
        SCOPED_TRACE(game.name);
        const std::string log = directory.path() + "/game.log";
        std::vector<std::string> arguments = {"-u", "-z", "-d", source + "/pieces", "-f", game.rules_file,
                                              "-F", source + "/eval.conf", "-l", log};
        arguments.insert(arguments.end(), game.arguments.begin(), game.arguments.end());
        const program_result r = run_program_in_terminal(arguments, directory.path(), "", 300000);
        ASSERT_EQ(0, r.exit_code) << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
        EXPECT_NE(std::string::npos, read_file(log).find("The game has ended"));
        EXPECT_NE(std::string::npos, r.out.find("Final score: "));
    }
}

}  // namespace
