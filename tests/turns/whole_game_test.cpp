#include <gtest/gtest.h>

#include <algorithm>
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
#include "support/piece_directory_scope.h"
#include "support/random_chooser.h"
#include "support/state_dump.h"
#include "support/temp_file.h"

namespace {

// A whole game of the test pieces between two random choosers, with two
// worker copies following it. B2 scores 2 for Silver, and a Silver piece
// starts there, so Silver wins every turn it holds the cell.
struct played_game {
    std::vector<std::string> lines;
    std::string main_dump;
    std::vector<std::string> copy_dumps;
    bool over = false;
    player* winner = nullptr;
    bool silver_won = false;
    int silver_points = 0;
    int gold_points = 0;
    int turn = 0;
};

played_game play(int seed) {
    piece_directory_scope pieces(fixture_pieces_directory());
    temp_file silver_file("Plain Grub % ZONE_B2\nPlain Grub\nWatchtower\n", ".txt");
    temp_file gold_file("Plain Grub % ZONE_D4\nTwin\n", ".txt");
    const cell_rule saved = cell_rules[6];
    cell_rules[6].scoring_cell[0] = true;
    cell_rules[6].conquest_value[0] = 2;

    std::unique_ptr<game_state> game(new game_state(true));
    std::vector<std::unique_ptr<game_state>> copies;
    std::string message;
    for (int i = 0; i < 2; ++i) {
        copies.emplace_back(new game_state(true));
        copies.back()->silver_warband_file = silver_file.path();
        copies.back()->gold_warband_file = gold_file.path();
        EXPECT_TRUE(copies.back()->setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, 0, message));
        game->worker_copies.push_back(copies.back().get());
    }
    game->silver_warband_file = silver_file.path();
    game->gold_warband_file = gold_file.path();
    game->seed_random(seed);
    EXPECT_TRUE(game->setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, 2, message));
    cell_rules[6] = saved;

    random_chooser silver_chooser(seed + 1);
    random_chooser gold_chooser(seed + 2);
    silver_chooser.install(game.get(), game->silver_player);
    gold_chooser.install(game.get(), game->gold_player);
    // The copies hear the same events, so that their listener lists match.
    event_recorder events;
    event_recorder copy_events[2];
    const std::initializer_list<int> heard = {EVENT_ID_INFO,         EVENT_ID_NEW_TURN,   EVENT_ID_AWARD_WON_TURN,
                                              EVENT_ID_CONQUEST_TIE, EVENT_ID_PHASE_ENTER, EVENT_ID_GAME_OVER};
    events.listen(*game, heard);
    for (int i = 0; i < 2; ++i) copy_events[i].listen(*copies[i], heard);

    game->run_game();

    played_game result;
    result.lines = events.lines();
    result.over = game->is_game_over();
    result.winner = game->get_winner();
    result.silver_won = result.winner == game->silver_player;
    result.silver_points = game->victory_points[0];
    result.gold_points = game->victory_points[1];
    result.turn = game->turn;
    result.main_dump = dump_state_by_value(*game);
    for (const auto& copy : copies) result.copy_dumps.push_back(dump_state_by_value(*copy));
    // The setup started worker threads on the copies; they go before the
    // copies do.
    uninit_ai_threads(*game, 2);
    return result;
}

bool has_line_starting(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines) {
        if (line.compare(0, start.size(), start) == 0) return true;
    }
    return false;
}

bool has_line_containing(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(WholeGame, ASeededGamePlaysToItsEndAndReplaysIdentically) {
    played_game first = play(11);
    EXPECT_TRUE(first.over);
    // The game ends on the victory total or on the turn limit.
    EXPECT_TRUE(first.turn > 200 || std::max(first.silver_points, first.gold_points) >= victory_needed_to_win)
        << first.turn << " " << first.silver_points << " " << first.gold_points;
    // Turns are started, scored and ended, in order.
    EXPECT_NE(first.lines.end(), std::find(first.lines.begin(), first.lines.end(), "201 Starting turn 2 -"));
    EXPECT_TRUE(has_line_starting(first.lines, "4000 ") || has_line_starting(first.lines, "4001 "));
    // Pieces are spawned and strikes are made.
    EXPECT_TRUE(has_line_starting(first.lines, "1 Spawning "));
    EXPECT_TRUE(has_line_containing(first.lines, ": Cell chosen for strike"));
    // The worker copies followed every step.
    for (const std::string& dump : first.copy_dumps) EXPECT_EQ(first.main_dump, dump);

    played_game again = play(11);
    EXPECT_EQ(first.lines, again.lines);
}

}  // namespace
