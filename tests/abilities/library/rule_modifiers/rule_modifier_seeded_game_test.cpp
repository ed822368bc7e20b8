// Whole seeded games of pieces with rule modifiers and disruption choices,
// played by random choosers: a game ends, and the same seed plays it again
// line for line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/events/event_ids.h"
#include "support/fixture_piece_game.h"

namespace rule_modifier_seeded_game {

played_fixture_game play(int seed) {
    return play_fixture_piece_game(
        "Feeder % ZONE_B4\nDisruptor\nDice Lord\nTax One\nRule Grub\nRule Grub\nRift Binder\n",
        "Quick Mind % ZONE_D2\nDie Shaper\nClaim Breaker\nPhase Warden\nDisruption Trap\nRule Grub\n"
        "Fence Keeper\n",
        seed, {EVENT_ID_INFO, EVENT_ID_ABILITY_RESOLVED, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED});
}

TEST(RuleModifierSeededGame, ASeededGameEndsAndReplaysIdentically) {
    const played_fixture_game first = play(17);
    EXPECT_TRUE(first.over);
    ASSERT_GT(first.lines.size(), 50u);
    // The disruption choices were used on both sides.
    for (const char* used : {"'Upheave'", "'Snare'"}) {
        bool seen = false;
        for (const std::string& line : first.lines) seen = seen || line.find(used) != std::string::npos;
        EXPECT_TRUE(seen) << used;
    }
    const played_fixture_game again = play(17);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.dump, again.dump);
}

}  // namespace rule_modifier_seeded_game
