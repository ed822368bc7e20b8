// Whole seeded games of the test pieces with the spawn-point and conquest
// abilities on both sides, played by random choosers: the abilities are
// used, the game ends, and the same seed plays it again line for line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "journal/events/event_ids.h"
#include "support/fixture_piece_game.h"

namespace spawn_point_seeded_game {

played_fixture_game play(int seed) {
    return play_fixture_piece_game(
        "Wellspring % ZONE_B4\nLighthouse % ZONE_C1\nSettler\nBanner Hall\nSupressor\nTithe Stone\n"
        "Recruit\nRecruit\nBrute\n",
        "War Trophy % ZONE_D2\nBlood Urn\nMarked Prey\nBounty Board\nWar Horn\nBrute Fund\n"
        "Brute\nBrute\nRecruit\n",
        seed,
        {EVENT_ID_INFO, EVENT_ID_ABILITY_RESOLVED, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
         EVENT_ID_PIECE_DESTROYED, 603},
        true);
}

std::size_t lines_with(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

TEST(SpawnPointSeededGame, TheAbilitiesAreUsedAndTheGameReplaysIdentically) {
    const played_fixture_game first = play(23);
    EXPECT_TRUE(first.over);
    ASSERT_GT(first.lines.size(), 50u);
    for (const char* used : {"spawn point(s)", "Colonize 3", "Supress"})
        EXPECT_GT(lines_with(first.lines, used), 0u) << used;
    const played_fixture_game again = play(23);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.dump, again.dump);
}

}  // namespace spawn_point_seeded_game
