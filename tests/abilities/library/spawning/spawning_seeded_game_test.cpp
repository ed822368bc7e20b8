// Whole seeded games of the spawning pieces, played by random choosers: a
// game ends, spawning abilities are used, and the same seed plays it again
// line for line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/events/event_ids.h"
#include "support/fixture_piece_game.h"

namespace spawning_seeded_game {

played_fixture_game play(int seed) {
    return play_fixture_piece_game(
        "Seedwright % ZONE_B4\nSproutling\nSproutling\nSplinterling\nSplinterling\nSpark Sprite\n"
        "Banner Bearer\nToll Keeper\n",
        "Rally Caller % ZONE_D2\nSwarm Queen\nSproutling\nField Marker\nField Warden\nWild Sower\n"
        "Rootcaller\n",
        seed, {EVENT_ID_INFO, EVENT_ID_ABILITY_RESOLVED, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED, 603});
}

TEST(SpawningSeededGame, ASeededGameEndsUsesTheSpawningAbilitiesAndReplaysIdentically) {
    const played_fixture_game first = play(23);
    EXPECT_TRUE(first.over);
    ASSERT_GT(first.lines.size(), 50u);
    std::size_t used = 0;
    for (const char* part : {"'Sow'", "'Scatter'", "'Spark 2'", "encumbered spawn point(s)", "for no cost"}) {
        bool seen = false;
        for (const std::string& line : first.lines) seen = seen || line.find(part) != std::string::npos;
        if (seen) ++used;
    }
    EXPECT_GE(used, 2u);
    const played_fixture_game again = play(23);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.dump, again.dump);
}

}  // namespace spawning_seeded_game
