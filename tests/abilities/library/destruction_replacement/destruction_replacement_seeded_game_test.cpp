// Whole seeded games in which each side's first warband piece carries
// Regenerate, the removals in place of destruction, Reincarnate and Reward, with worker copies following the main game: the same seed plays
// the same game, and every copy ends equal to the main game.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "journal/events/event_ids.h"
#include "support/game_with_copies.h"

namespace {

const std::vector<std::string> destruction_replacement_files = {"destruction_replacement/regenerating_troll.qpd", "destruction_replacement/oblivion_warden.qpd", "destruction_replacement/reincarnating_monk.qpd", "destruction_replacement/bounty_hunter.qpd"};

game_with_copies::outcome play_destruction_replacement_game(int seed) {
    game_with_copies played(seed, 2, game_with_copies::with_file_abilities(destruction_replacement_files));
    return played.play_out(61, 62,
                           {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_RESOLVED,
                            EVENT_ID_ABILITY_TRIGGERED, EVENT_ID_PIECE_MOVED, EVENT_ID_PASS_ON_MAY,
                            EVENT_ID_GAME_OVER});
}

TEST(DestructionReplacementSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const game_with_copies::outcome first = play_destruction_replacement_game(29);
    EXPECT_TRUE(first.over);
    std::size_t uses = 0;
    for (const std::string& line : first.lines)
        if (line.find("Banishing Ward") != std::string::npos) ++uses;
    EXPECT_GT(uses, 0u);
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);

    const game_with_copies::outcome again = play_destruction_replacement_game(29);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

}  // namespace
