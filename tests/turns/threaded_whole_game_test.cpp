// Whole games between computer players whose decisions run on worker
// threads. The suite's name begins with "Threaded", so the ThreadSanitizer
// build runs it.

#include <gtest/gtest.h>

#include <string>

#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "players/ai_thread_pool.h"
#include "support/game_with_copies.h"
#include "support/log_capture.h"
#include "support/repeated_decisions.h"
#include "support/shipped_game.h"

namespace {

using played_game = game_with_copies::outcome;

// A game of the test pieces, the sides played by the algorithms given
// (minimax looking one phase and two moves ahead, Monte Carlo with four
// playouts, the hybrid with one-turn playouts), with worker copies and
// threads as asked. B2 scores 2 for Silver, where a Silver piece starts.
played_game play(int seed, int silver_algorithm, int gold_algorithm, int threads) {
    log_capture log;
    game_with_copies played(seed, threads, [&](game_state& game, int game_threads, std::string& message) {
        return game.setup_game(silver_algorithm, gold_algorithm, 1, 2, 4, 1, 4, 4, false, game_threads, message);
    });
    EXPECT_EQ(ai_threads_serve(*played.game), threads > 0);

    played.listen({EVENT_ID_NEW_TURN, EVENT_ID_AWARD_WON_TURN, EVENT_ID_CONQUEST_TIE, EVENT_ID_GAME_OVER});
    played.game->run_game();

    played_game result;
    played.record(result);
    return result;
}

// Each pairing plays to its end twice with the same seed and the same
// moves; the worker copies follow every step.
TEST(ThreadedWholeGame, ComputerPlayersOnWorkerThreadsReplayIdentically) {
    const struct {
        int silver;
        int gold;
    } pairings[] = {{1, 1}, {3, 2}};
    for (const auto& p : pairings) {
        const played_game first = play(21, p.silver, p.gold, 2);
        EXPECT_TRUE(first.over) << p.silver << p.gold;
        for (const std::string& dump : first.copy_dumps) EXPECT_EQ(first.main_dump, dump);
        const played_game again = play(21, p.silver, p.gold, 2);
        EXPECT_EQ(first.lines, again.lines);
        EXPECT_EQ(first.silver_points, again.silver_points);
        EXPECT_EQ(first.gold_points, again.gold_points);
    }
}

// Games of the shipped files between each pair of algorithms: the same
// seed and options give the same game, log line for log line, run after run
// and whatever the number of worker threads, none included.
TEST(ThreadedWholeGame, EveryAlgorithmReplaysTheSameGameAtEveryThreadCount) {
    const struct {
        int silver;
        int gold;
        int seed;
    } games[] = {{1, 3, 1}, {2, 1, 5}, {3, 2, 1}};
    for (const auto& g : games) {
        shipped_game_settings settings;
        settings.seed = g.seed;
        settings.silver_algorithm = g.silver;
        settings.gold_algorithm = g.gold;
        const shipped_game_result alone = play_shipped_game(settings);
        EXPECT_TRUE(alone.over);
        for (int threads : {2, 4}) {
            settings.threads = threads;
            for (int run = 0; run < 2; ++run) {
                const shipped_game_result pooled = play_shipped_game(settings);
                EXPECT_EQ(alone.log, pooled.log) << g.silver << " against " << g.gold << ", " << threads
                                                 << " threads, run " << run;
            }
        }
    }
}

// Deciding once more at every step, through the pool, leaves the game as it
// is without: which copy ran which candidate before steers nothing.
TEST(ThreadedWholeGame, AnExtraSearchThroughThePoolLeavesTheGameUnchanged) {
    shipped_game_settings settings;
    settings.seed = 1;
    settings.silver_algorithm = 1;
    settings.gold_algorithm = 3;
    settings.threads = 3;
    const shipped_game_result plain = play_shipped_game(settings);
    repeated_decisions sides[2];
    const shipped_game_result searched_again = play_shipped_game(settings, [&](game_state& game) {
        for (int side = 0; side < 2; ++side) sides[side].install(game, side);
    });
    EXPECT_GT(sides[0].decisions + sides[1].decisions, 50);
    EXPECT_EQ(plain.log, searched_again.log);
}

}  // namespace
