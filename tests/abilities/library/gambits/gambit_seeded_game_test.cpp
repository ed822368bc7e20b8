// Whole seeded games in which each side's first Grub carries the gambits and
// the combat riders, played by random choosers with worker copies following
// the main game: the same seed plays the same game, and the copies end equal
// to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/events/event_ids.h"
#include "support/game_with_copies.h"

namespace {

game_with_copies::outcome play_with_gambits(int seed) {
    game_with_copies played(
        seed, 2,
        game_with_copies::with_file_abilities(
            {"gambits/gambit_keeper.qpd", "gambits/gambit_herald.qpd", "combat_riders/rider_captain.qpd"}));
    return played.play_out(
        57, 58,
        {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED, EVENT_ID_PIECE_MOVED,
         EVENT_ID_PASS_ON_MAY, EVENT_ID_VICTORY_POINT_AWARDED, EVENT_ID_GAME_OVER});
}

TEST(GambitSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const game_with_copies::outcome first = play_with_gambits(41);
    EXPECT_TRUE(first.over);
    std::size_t gambit_lines = 0;
    for (const std::string& line : first.lines) {
        if (line.find("Gambit") != std::string::npos) ++gambit_lines;
    }
    EXPECT_GT(gambit_lines, 0u);
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);

    const game_with_copies::outcome again = play_with_gambits(41);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

}  // namespace
