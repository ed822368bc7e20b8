// Whole seeded games in which each side's first piece carries the dice
// abilities and the restrictions, played by random choosers with worker
// copies following the main game: the same seed plays the same game, and
// the copies end equal to it.

#include <gtest/gtest.h>

#include <string>

#include "journal/events/event_ids.h"
#include "support/game_with_copies.h"

namespace dice_and_restriction_seeded_game_tests {

game_with_copies::outcome play_with_dice_and_restrictions(int seed) {
    game_with_copies played(
        seed, 2,
        game_with_copies::with_file_abilities(
            {"dice/reroll_upto_seer.qpd", "dice/reckless_ravager.qpd", "dice/rewind_sage.qpd", "dice/nitro_racer.qpd",
             "restrictions/provoking_brute.qpd", "restrictions/shackle_warden.qpd",
             "restrictions/sanctuary_keeper.qpd"}));
    return played.play_out(
        91, 92,
        {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED, EVENT_ID_PIECE_MOVED,
         EVENT_ID_PASS_ON_MAY, EVENT_ID_ATTACK_DICE_REROLLED, EVENT_ID_VICTORY_POINT_AWARDED, EVENT_ID_GAME_OVER});
}

TEST(DiceAndRestrictionSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const game_with_copies::outcome first = play_with_dice_and_restrictions(53);
    EXPECT_TRUE(first.over);
    std::size_t ability_lines = 0;
    for (const std::string& line : first.lines) {
        for (const char* name : {"Many Glances", "Reckless Hunger", "Rewind", "Provoke", "Shackle", "Sanctuary",
                                 "Battle Ward"}) {
            if (line.find(name) != std::string::npos) {
                ++ability_lines;
                break;
            }
        }
    }
    EXPECT_GT(ability_lines, 0u);
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);

    const game_with_copies::outcome again = play_with_dice_and_restrictions(53);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

}  // namespace dice_and_restriction_seeded_game_tests
