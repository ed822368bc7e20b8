// Whole seeded games in which each side's first Grub carries the
// combat-outcome abilities (Fade, Bloody Glory, Lethal Glory, Inter, Grand
// Melee, Mimic, Carnage Energize, Fracture and Basin of Echoes), played by
// random choosers with worker copies following the main game: the same seed
// plays the same game, and the copies end equal to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/game_with_copies.h"

namespace {

game_with_copies::outcome play_with_combat_outcomes(int seed) {
    const game_with_copies::setup_function with_abilities = game_with_copies::with_file_abilities(
        {"combat_outcomes/fading_wisp.qpd", "combat_outcomes/glory_reaver.qpd", "combat_outcomes/melee_captain.qpd",
         "combat_outcomes/mirror_mimic.qpd", "combat_outcomes/carnage_splitter.qpd",
         "combat_outcomes/basin_of_echoes.qpd"});
    // The carriers get power 3 and Gold's starts in Silver's cell, so that
    // their strikes roll dice, deal damage and come to blades.
    game_with_copies played(seed, 2, [&with_abilities](game_state& game, int threads, std::string& message) {
        if (!with_abilities(game, threads, message)) return false;
        piece* silver_grub = game.silver_warband[0];
        piece* gold_grub = game.gold_warband[0];
        silver_grub->power = 3;
        gold_grub->power = 3;
        game.move_piece(gold_grub, gold_grub->zone, silver_grub->zone, false, nullptr);
        return true;
    });
    return played.play_out(
        61, 62,
        {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
         EVENT_ID_ABILITY_RESOLVED, EVENT_ID_PIECE_MOVED, EVENT_ID_PIECE_BANISHED, EVENT_ID_PASS_ON_MAY,
         EVENT_ID_VICTORY_POINT_AWARDED, EVENT_ID_GAME_OVER});
}

TEST(CombatOutcomeSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const game_with_copies::outcome first = play_with_combat_outcomes(7);
    EXPECT_TRUE(first.over);
    // In this game the carriers' strikes trigger the attack abilities, use
    // the blade abilities, move a destroyed Grub by Inter, award Bloody
    // Glory and send a Fade carrier back to its reserves.
    for (const char* expected :
         {"'Grand Melee' triggered", "'Mimic' triggered", "'Fracture 2' activated", "'Inter' activated",
          "'Lethal Glory 1' activated", "Resolve Inter: If Plain Grub is destroyed", "Bloody Glory 3-2: Gold awarded 2",
          "Fade: Plain Grub"}) {
        std::size_t seen = 0;
        for (const std::string& line : first.lines)
            if (line.find(expected) != std::string::npos) ++seen;
        EXPECT_GT(seen, 0u) << expected;
    }
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);

    const game_with_copies::outcome again = play_with_combat_outcomes(7);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

}  // namespace
