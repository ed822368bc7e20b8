#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/game_with_copies.h"
#include "support/random_chooser.h"

namespace {

// A whole game of the test pieces between two random choosers, with two
// worker copies following it. B2 scores 2 for Silver, and a Silver piece
// starts there, so Silver wins every turn it holds the cell.
struct whole_played_game : game_with_copies::outcome {
    player* winner = nullptr;
    bool silver_won = false;
    int turn = 0;
};

whole_played_game play(int seed) {
    game_with_copies played(seed, 2, [](game_state& game, int threads, std::string& message) {
        return game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message);
    });
    game_state* game = played.game.get();

    random_chooser silver_chooser(seed + 1);
    random_chooser gold_chooser(seed + 2);
    silver_chooser.install(game, game->silver_player);
    gold_chooser.install(game, game->gold_player);
    played.listen({EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_AWARD_WON_TURN, EVENT_ID_CONQUEST_TIE,
                   EVENT_ID_PHASE_ENTER, EVENT_ID_GAME_OVER});

    game->run_game();

    whole_played_game result;
    played.record(result);
    result.winner = game->get_winner();
    result.silver_won = result.winner == game->silver_player;
    result.turn = game->turn;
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
    whole_played_game first = play(11);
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

    whole_played_game again = play(11);
    EXPECT_EQ(first.lines, again.lines);
}

}  // namespace
