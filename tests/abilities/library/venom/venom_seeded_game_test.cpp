// Whole seeded games in which the first Plain Grub of each side carries
// Viper's venom abilities, with worker copies following the main game.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/fixture_ability_kit.h"
#include "support/game_with_copies.h"
#include "support/log_capture.h"

namespace {

// Plays one whole seeded game with two worker copies. The setup lambda may run for more than one
// game, so each call adds its own kit to kits. A false return from setup_game, with message
// filled, ends that setup before any kit is made.
game_with_copies::outcome play_with_viper(int seed) {
    log_capture log;
    // kits is declared before played, so it is destroyed after played and every game it set up.
    // This keeps each given ability's kit alive for as long as a game can use it.
    std::vector<std::unique_ptr<fixture_ability_kit>> kits;  // outlive the games
    game_with_copies played(seed, 2, [&kits](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        kits.emplace_back(new fixture_ability_kit("venom/viper.qpd"));
        kits.back()->give(game, game.silver_warband[0]);
        kits.back()->give(game, game.gold_warband[0]);
        return true;
    });
    // The outcome's lines come from these four event kinds only. The test searches those lines and
    // compares them between replays.
    return played.play_out(91, 92,
                           {EVENT_ID_INFO, EVENT_ID_COUNTER_ASSIGNED, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_GAME_OVER});
}

// Counts the lines that contain part anywhere, not only at the start. For example, lines {"x
// 'Sting' activated", "y"} with part "'Sting' activated" give 1.
std::size_t venom_lines_with(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

TEST(VenomSeededGame, VenomIsPlayedTheCopiesFollowAndTheSeedReplays) {
    const game_with_copies::outcome first = play_with_viper(67);
    EXPECT_TRUE(first.over);
    for (const char* seen : {"'Sting' activated", "'Venom Cloud 2' activated", "'Spray' activated",
                             "Venom counter(s) to", "Toxin counter(s) to"}) {
        // Each of the three abilities, and both kinds of counter, must show at least once over the
        // whole game. The streamed text names the part that is missing.
        EXPECT_GT(venom_lines_with(first.lines, seen), 0u) << seen;
    }
    // Every worker copy must end in the same dumped state as the main game.
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);

    // A second run with the same seed must give the same lines, in the same order, and the same
    // final dump.
    const game_with_copies::outcome again = play_with_viper(67);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
}

}  // namespace
