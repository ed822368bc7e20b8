// Seeded games between the computer players on the shipped rules.conf and
// eval.conf, pieces and example warband: most of them must be decided by
// victory points before the turn limit, as a new player's default game is.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "support/shipped_game.h"

namespace {

TEST(ShippedRulesSoak, MostSeededComputerGamesEndByVictoryPoints) {
    // Minimax looking one phase and three plies ahead, Monte Carlo with two
    // playouts per candidate, the hybrid with one-turn playouts; each seed
    // pairs two of them, in turn.
    const struct {
        int silver;
        int gold;
    } pairings[] = {{1, 3}, {3, 2}, {2, 1}};
    const int games = 12;
    int decided = 0;
    std::string undecided;
    for (int seed = 1; seed <= games; ++seed) {
        shipped_game_settings settings;
        settings.seed = seed;
        settings.silver_algorithm = pairings[seed % 3].silver;
        settings.gold_algorithm = pairings[seed % 3].gold;
        const shipped_game_result r = play_shipped_game(settings);
        EXPECT_TRUE(r.over) << "seed " << seed;
        if (r.decided_by_victory_points) {
            ++decided;
        } else {
            undecided += " " + std::to_string(seed) + " (turn " + std::to_string(r.turn) + ", " +
                         std::to_string(r.victory_points[0]) + "-" + std::to_string(r.victory_points[1]) + ")";
        }
    }
    std::cout << decided << " of " << games << " seeded games ended by victory points\n";
    EXPECT_GT(2 * decided, games) << "not decided:" << undecided;
}

}  // namespace
