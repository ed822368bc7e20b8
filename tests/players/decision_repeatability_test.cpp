// A computer player's decision depends only on the position and the
// generator: deciding once more at every step of a seeded game (the
// generator put back) changes nothing in the rest of the game.

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "support/repeated_decisions.h"
#include "support/shipped_game.h"

namespace {

TEST(DecisionRepeatability, AnExtraSearchAtEveryDecisionLeavesASeededGameUnchanged) {
    // Each algorithm searches on both sides of some game; the seeds give
    // games with strikes, where a search once read what an earlier one left
    // in a pooled attack.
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
        const shipped_game_result plain = play_shipped_game(settings);

        repeated_decisions sides[2];
        const shipped_game_result searched_again = play_shipped_game(settings, [&](game_state& game) {
            for (int side = 0; side < 2; ++side) sides[side].install(game, side);
        });
        EXPECT_TRUE(plain.over);
        EXPECT_GT(sides[0].decisions + sides[1].decisions, 50);
        EXPECT_EQ(plain.log, searched_again.log) << g.silver << " against " << g.gold;
    }
}

}  // namespace
