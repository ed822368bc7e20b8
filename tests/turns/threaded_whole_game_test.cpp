// Whole games between computer players whose decisions run on worker
// threads. The suite's name begins with "Threaded", so the ThreadSanitizer
// build runs it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "players/ai_thread_pool.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/log_capture.h"
#include "support/piece_directory_scope.h"
#include "support/state_dump.h"
#include "support/temp_file.h"

namespace {

struct played_game {
    std::vector<std::string> lines;
    std::string main_dump;
    std::vector<std::string> copy_dumps;
    bool over = false;
    int silver_points = 0;
    int gold_points = 0;
};

// A game of the test pieces, the sides played by the algorithms given
// (minimax looking one phase and two moves ahead, Monte Carlo with four
// playouts, the hybrid with one-turn playouts), with worker copies and
// threads as asked. B2 scores 2 for Silver, where a Silver piece starts.
played_game play(int seed, int silver_algorithm, int gold_algorithm, int threads) {
    piece_directory_scope pieces(fixture_pieces_directory());
    temp_file silver_file("Plain Grub % ZONE_B2\nPlain Grub\nWatchtower\n", ".txt");
    temp_file gold_file("Plain Grub % ZONE_D4\nTwin\n", ".txt");
    const cell_rule saved = cell_rules[6];
    cell_rules[6].scoring_cell[0] = true;
    cell_rules[6].conquest_value[0] = 2;
    log_capture log;

    std::unique_ptr<game_state> game(new game_state(true));
    std::vector<std::unique_ptr<game_state>> copies;
    std::string message;
    for (int i = 0; i < threads; ++i) {
        copies.emplace_back(new game_state(true));
        copies.back()->silver_warband_file = silver_file.path();
        copies.back()->gold_warband_file = gold_file.path();
        EXPECT_TRUE(copies.back()->setup_game(silver_algorithm, gold_algorithm, 1, 2, 4, 1, 4, 4, false, 0, message));
        game->worker_copies.push_back(copies.back().get());
    }
    game->silver_warband_file = silver_file.path();
    game->gold_warband_file = gold_file.path();
    game->seed_random(seed);
    EXPECT_TRUE(game->setup_game(silver_algorithm, gold_algorithm, 1, 2, 4, 1, 4, 4, false, threads, message));
    cell_rules[6] = saved;
    EXPECT_EQ(ai_threads_serve(*game), threads > 0);

    // The copies hear the same events, so that their listener lists match.
    const std::initializer_list<int> heard = {EVENT_ID_NEW_TURN, EVENT_ID_AWARD_WON_TURN, EVENT_ID_CONQUEST_TIE,
                                              EVENT_ID_GAME_OVER};
    event_recorder events;
    events.listen(*game, heard);
    std::vector<std::unique_ptr<event_recorder>> copy_events;
    for (const auto& copy : copies) {
        copy_events.emplace_back(new event_recorder());
        copy_events.back()->listen(*copy, heard);
    }
    game->run_game();

    played_game result;
    result.lines = events.lines();
    result.over = game->is_game_over();
    result.silver_points = game->victory_points[0];
    result.gold_points = game->victory_points[1];
    result.main_dump = dump_state_by_value(*game);
    for (const auto& copy : copies) result.copy_dumps.push_back(dump_state_by_value(*copy));
    uninit_ai_threads(*game, threads);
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

}  // namespace
