// Whole seeded games with the copying, counting, turn-order, cell-lock and
// ending abilities on both sides, with worker copies following the main
// game; and the piece listing of their fixture files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/events/event_ids.h"
#include "support/fixture_piece_game.h"
#include "support/game_with_copies.h"
#include "support/program_run.h"

namespace endings_seeded_game {

// Counts the lines that contain part anywhere, each line at most once however often part occurs in
// it; no lines gives 0. Example: {"x activated", "activated activated", "moved"} with part
// "activated" gives 2.
std::size_t endings_lines_with(const std::vector<std::string>& lines, const std::string& part) {
    std::size_t count = 0;
    for (const std::string& line : lines) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}

// Plays one seeded game in which the six files' abilities are attached through
// with_file_abilities, and returns its outcome; the replay test depends on the same seed giving
// the same outcome.
game_with_copies::outcome play_with_endings(int seed) {
    game_with_copies played(
        seed, 2,
        game_with_copies::with_file_abilities({"copies/mirror_fiend.qpd", "rule_modifiers/herald_of_haste.qpd",
                                               "endings/stone_caller.qpd", "endings/swarm_mother.qpd",
                                               "disruption_choice/tempest_warden.qpd", "counting/kin_totem.qpd"}));
    // The other arguments are fixed, so the outcome varies with seed alone; only lines from the
    // listed event ids are recorded into outcome.lines.
    return played.play_out(71, 72,
                           {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
                            EVENT_ID_ABILITY_RESOLVED, EVENT_ID_PIECE_MOVED, EVENT_ID_GAME_OVER});
}

TEST(EndingsSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const game_with_copies::outcome first = play_with_endings(31);
    EXPECT_TRUE(first.over);
    // ASSERT ends the test below 21 lines, so the replay comparison is made on a game of some
    // length rather than on two nearly empty logs.
    ASSERT_GT(first.lines.size(), 20u);
    // Each worker copy must end with the same dump as the main game; an empty copy_dumps would
    // pass this loop without checking anything.
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);
    const game_with_copies::outcome again = play_with_endings(31);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
}

TEST(EndingsSeededGame, AGameOfTheFixturePiecesEndsAndReplaysLineForLine) {
    auto play = [](int seed) {
        // Two newline-separated piece lists, one for each side; the first entry of each carries a
        // "%" zone suffix.
        return play_fixture_piece_game(
            "Mirror Fiend % ZONE_B2\nHerald of Haste\nSwarm Mother\nGrave Mite\nGrave Hound\nKin Totem\nBog Rat\n"
            "Tempest Warden\nSwarmling\nSwarmling\nStone Caller\n",
            "Blade Brute % ZONE_D4\nStone Caller\nOld Tower\nMirror Fiend\nDoom Crier\nSwarmling\nMarsh Newt\n"
            "Herald of Haste\nSwarm Mother\nGrave Ogre\n",
            seed, {EVENT_ID_INFO, EVENT_ID_ABILITY_RESOLVED, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_GAME_OVER});
    };
    const played_fixture_game first = play(23);
    EXPECT_TRUE(first.over);
    ASSERT_GT(first.lines.size(), 20u);
    // At least one line must contain "activated", so the game ended with an ability in use, not
    // only by ordinary play.
    EXPECT_GT(endings_lines_with(first.lines, "activated"), 0u);
    const played_fixture_game again = play(23);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.dump, again.dump);
}

// Runs the program over the test data with "-d ability_pieces -P" and looks for each label as a
// substring of its output. The first two entries end in a newline and must match the whole label;
// the rest are prefixes.
TEST(EndingsListing, TheFixturePiecesListTheirLongLabels) {
    const program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const std::string& expected :
         {std::string("Copy Enemies - While there is a local enemy, this creature has the blade abilities of every "
                      "local enemy.\n"),
          std::string("Swarm - The second and third Swarmling in a warband do not count towards its limit.\n"),
          std::string("Kinship - Counts as a Bog Rat"), std::string("Eye of the Storm - You choose where"),
          std::string("Seize the Hour - Choose whether you act first"), std::string("Mire - Creatures in a local"),
          std::string("First Light - When a phase begins"), std::string("Quicksand - After a combat"),
          std::string("Stir the Stones - A location in play"), std::string("Last Word - At the end of a turn"),
          std::string("Deathswarm - Exchange this creature")}) {
        // On failure, prints the missing label and then the whole output after a separator.
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n---\n" << result.out;
    }
}

}  // namespace endings_seeded_game
