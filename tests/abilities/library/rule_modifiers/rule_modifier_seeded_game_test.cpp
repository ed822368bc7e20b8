// Whole seeded games of pieces with rule modifiers and disruption choices,
// played by random choosers: a game ends, and the same seed plays it again
// line for line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/random_chooser.h"
#include "support/state_dump.h"

namespace rule_modifier_seeded_game {

struct played_game {
    std::vector<std::string> lines;
    std::string dump;
    bool over = false;
};

played_game play(int seed) {
    fixture_piece_game f(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces",
                         "Feeder % ZONE_B4\nDisruptor\nDice Lord\nTax One\nRule Grub\nRule Grub\nRift Binder\n",
                         "Quick Mind % ZONE_D2\nDie Shaper\nClaim Breaker\nPhase Warden\nDisruption Trap\nRule Grub\n"
                         "Fence Keeper\n",
                         seed);
    played_game result;
    EXPECT_TRUE(f.ready) << f.message;
    if (!f.ready) return result;
    game_state* g = f.game.get();
    random_chooser silver(seed * 2 + 1);
    random_chooser gold(seed * 2 + 2);
    silver.install(g, g->silver_player);
    gold.install(g, g->gold_player);
    event_recorder heard(*g, {EVENT_ID_INFO, EVENT_ID_ABILITY_RESOLVED, EVENT_ID_ABILITY_ACTIVATED,
                              EVENT_ID_ABILITY_TRIGGERED});
    g->run_game();
    result.lines = heard.lines();
    result.dump = dump_state_by_value(*g);
    result.over = g->is_game_over();
    return result;
}

TEST(RuleModifierSeededGame, ASeededGameEndsAndReplaysIdentically) {
    const played_game first = play(17);
    EXPECT_TRUE(first.over);
    ASSERT_GT(first.lines.size(), 50u);
    // The disruption choices were used on both sides.
    for (const char* used : {"'Upheave'", "'Snare'"}) {
        bool seen = false;
        for (const std::string& line : first.lines) seen = seen || line.find(used) != std::string::npos;
        EXPECT_TRUE(seen) << used;
    }
    const played_game again = play(17);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.dump, again.dump);
}

}  // namespace rule_modifier_seeded_game
