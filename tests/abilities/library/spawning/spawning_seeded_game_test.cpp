// Whole seeded games of the spawning pieces, played by random choosers: a
// game ends, spawning abilities are used, and the same seed plays it again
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

namespace spawning_seeded_game {

struct played_game {
    std::vector<std::string> lines;
    std::string dump;
    bool over = false;
};

played_game play(int seed) {
    fixture_piece_game f(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces",
                         "Seedwright % ZONE_B4\nSproutling\nSproutling\nSplinterling\nSplinterling\nSpark Sprite\n"
                         "Banner Bearer\nToll Keeper\n",
                         "Rally Caller % ZONE_D2\nSwarm Queen\nSproutling\nField Marker\nField Warden\nWild Sower\n"
                         "Rootcaller\n",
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
                              EVENT_ID_ABILITY_TRIGGERED, 603});
    g->run_game();
    result.lines = heard.lines();
    result.dump = dump_state_by_value(*g);
    result.over = g->is_game_over();
    return result;
}

TEST(SpawningSeededGame, ASeededGameEndsUsesTheSpawningAbilitiesAndReplaysIdentically) {
    const played_game first = play(23);
    EXPECT_TRUE(first.over);
    ASSERT_GT(first.lines.size(), 50u);
    std::size_t used = 0;
    for (const char* part : {"'Sow'", "'Scatter'", "'Spark 2'", "encumbered spawn point(s)", "for no cost"}) {
        bool seen = false;
        for (const std::string& line : first.lines) seen = seen || line.find(part) != std::string::npos;
        if (seen) ++used;
    }
    EXPECT_GE(used, 2u);
    const played_game again = play(23);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.dump, again.dump);
}

}  // namespace spawning_seeded_game
