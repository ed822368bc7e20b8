#include <gtest/gtest.h>

#include "game/game_state.h"
#include "players/player.h"

namespace {

// A game state with its two players, Silver's side set.
struct game_with_players {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    game_with_players() : game(true)
    {
        silver.is_silver = true;
        game.silver_player = &silver;
        game.gold_player = &gold;
    }
};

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
        game_with_players g;
        g.game.victory_points[0] = r.silver_points;
        g.game.victory_points[1] = r.gold_points;
        if (r.winner_set_to_gold)
            g.game.winner = &g.gold;
        player* winner = g.game.get_winner();
        const char* got = winner == &g.silver ? "silver" : winner == &g.gold ? "gold" : winner ? "other" : "none";
        EXPECT_STREQ(r.expected, got) << r.silver_points << " to " << r.gold_points;
    }
}

TEST(GameStateOutcome, PointsAreReadBySideNotByPlayerMember)
{
    // The player filed as Silver's player plays Gold's side: its points are
    // those at Gold's index.
    game_with_players g;
    g.silver.is_silver = false;
    g.gold.is_silver = true;
    g.game.victory_points[0] = 1;
    g.game.victory_points[1] = 5;
    EXPECT_EQ(g.game.get_winner(), &g.silver);
}

TEST(GameStateOutcome, GameOverCases)
{
    struct row {
        int turn;
        bool turn_scored;
        int silver_points;
        int gold_points;
        bool winner_set;
        bool draw;
        bool over;
    };
    const row rows[] = {
        {1, false, 0, 0, false, false, false},  // a new game
        {200, false, 0, 0, false, false, false},
        {201, false, 0, 0, false, false, true},  // ends as a draw
        {5, true, 6, 6, false, false, false},    // equal totals never end it
        {5, true, 9, 9, false, false, false},
        {5, true, 6, 5, false, false, true},
        {5, true, 5, 6, false, false, true},
        {5, true, 5, 4, false, false, false},    // nobody has reached 6
        {1, false, 7, 2, false, false, false},   // no turn has been scored yet
        {5, false, 0, 0, true, false, true},
        {5, false, 0, 0, false, true, true},
    };
    for (const row& r : rows) {
        game_with_players g;
        g.game.turn = r.turn;
        g.game.turn_scored = r.turn_scored;
        g.game.victory_points[0] = r.silver_points;
        g.game.victory_points[1] = r.gold_points;
        if (r.winner_set)
            g.game.winner = &g.gold;
        g.game.draw = r.draw;
        EXPECT_EQ(g.game.is_game_over(), r.over)
            << "turn " << r.turn << " scored " << r.turn_scored << " points " << r.silver_points << "-"
            << r.gold_points;
    }
}

}  // namespace
