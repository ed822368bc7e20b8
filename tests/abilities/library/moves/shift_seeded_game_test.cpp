// Whole seeded games in which both sides carry the drover's moves (moving
// every creature into a zone and the watch on a creature to activate, a
// move or banishment each turn and a move in place of disruption), with
// worker copies following the main game; and the piece listing of the
// fixture files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/events/event_ids.h"
#include "support/game_with_copies.h"
#include "support/program_run.h"

namespace {

// Counts the lines that contain part; a line containing it twice still counts once.
std::size_t drover_lines_with(const std::vector<std::string>& lines, const std::string& part) {
    std::size_t count = 0;
    for (const std::string& line : lines) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}

// Plays one whole seeded game in which the drover file's abilities are given out and the listed
// events are recorded. The same seed must give the same lines, dumps and turn count.
game_with_copies::outcome play_with_drovers(int seed) {
    game_with_copies played(seed, 2, game_with_copies::with_file_abilities({"moves/drover.qpd"}));
    return played.play_out(61, 62,
                           {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
                            EVENT_ID_ABILITY_RESOLVED, EVENT_ID_PIECE_MOVED, EVENT_ID_PIECE_ENTERED_CELL,
                            EVENT_ID_PASS_ON_MAY, EVENT_ID_GAME_OVER});
}

// With seed 29 the game must end after more than three turns and log Gather, Vigil and Stray at
// least once. Every worker copy's dump must equal the main game's, and a second run with the same
// seed must match line for line.
TEST(ShiftSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const game_with_copies::outcome first = play_with_drovers(29);
    EXPECT_TRUE(first.over);
    // The ASSERT stops the test before the ability checks if the game ends too early.
    ASSERT_GT(first.turn, 3);
    for (const char* used : {"'Gather' activated", "'Vigil' activated", "'Stray' triggered"}) {
        EXPECT_GT(drover_lines_with(first.lines, used), 0u) << used;
    }
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);

    const game_with_copies::outcome again = play_with_drovers(29);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

// Each expected block must appear verbatim in the listing, newlines included. Any change to a
// description, or to the order of lines within a block, fails this test.
TEST(ShiftListing, TheFixturePiecesListTheirMoves) {
    const program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const std::string& expected :
         {std::string("(0):Muster - Every enemy creature, wherever it is, may be gathered into this cell or a "
                      "neighbouring one.\n(0):Avenge - Choose an ally creature in play; if it is destroyed this "
                      "combat, you may bring an ally costing 1 or less from your reserves to this cell or a "
                      "neighbouring one.\n"),
          std::string("Yield - When a phase begins, move the Brute a step or sacrifice this piece.\n"
                      "Round Up - When a phase ends, send two ally creatures home together or banish this piece.\n"
                      "Hold Fast - When a turn begins, move the Stalker two steps or destroy this piece.\n"
                      "Slip - An ally about to be disrupted slips to a cell beside this piece instead.\n"),
          std::string("Stray - When a turn begins, move an ally a step or banish this piece.\n"
                      "Sidle - An ally about to be disrupted moves beside this piece instead.\n")}) {
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
    }
}

}  // namespace
