#include <gtest/gtest.h>

#include "game/game_state.h"
#include "players/player.h"

namespace {

TEST(GameStateOutcome, WinnerIsTheSetWinnerElseTheSideAheadOnVictoryPoints)
{
    struct row {
        int silver_points;
        int gold_points;
        bool winner_set_to_gold;
        const char* expected;  // "silver", "gold" or "none"
    };
    const row rows[] = {
        {3, 3, false, "none"},
        {0, 0, false, "none"},
        {4, 3, false, "silver"},
        {3, 4, false, "gold"},
        {9, 0, true, "gold"},  // a set winner counts whatever the points
    };
    for (const row& r : rows) {
        game_state game;
        player silver("Silver");
        player gold("Gold");
        game.silver_player = &silver;
        game.gold_player = &gold;
        game.victory_points[0] = r.silver_points;
        game.victory_points[1] = r.gold_points;
        if (r.winner_set_to_gold)
            game.winner = &gold;
        player* winner = game.get_winner();
        const char* got = winner == &silver ? "silver" : winner == &gold ? "gold" : winner ? "other" : "none";
        EXPECT_STREQ(r.expected, got) << r.silver_points << " to " << r.gold_points;
    }
}

}  // namespace
