// Whole seeded games in which both sides carry the drover's moves (moving
// every creature into a zone and the watch on a creature to activate, a
// move or banishment each turn and a move in place of disruption), with
// worker copies following the main game; and the piece listing of the
// fixture files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/moves/move_board.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/file_abilities.h"
#include "support/game_with_copies.h"
#include "support/program_run.h"
#include "support/random_chooser.h"

namespace {

std::size_t drover_lines_with(const std::vector<std::string>& lines, const std::string& part) {
    std::size_t count = 0;
    for (const std::string& line : lines) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}

struct drover_game {
    game_with_copies::outcome outcome;
    int turn = 0;
};

drover_game play_with_drovers(int seed) {
    game_with_copies played(seed, 2, [](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        for (piece* carrier : {game.silver_warband[0], game.gold_warband[0]}) {
            testing::internal::CaptureStdout();
            const file_abilities loaded = load_file_abilities(move_fixture("drover.qpd"), carrier);
            testing::internal::GetCapturedStdout();
            attach_file_abilities(game, loaded, carrier);
        }
        return true;
    });
    game_state* game = played.game.get();
    random_chooser pickers[2] = {random_chooser(61), random_chooser(62)};
    pickers[0].install(game, game->silver_player);
    pickers[1].install(game, game->gold_player);
    played.listen({EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
                   EVENT_ID_ABILITY_RESOLVED, EVENT_ID_PIECE_MOVED, EVENT_ID_PIECE_ENTERED_CELL,
                   EVENT_ID_PASS_ON_MAY, EVENT_ID_GAME_OVER});
    game->run_game();
    drover_game result;
    played.record(result.outcome);
    result.turn = game->turn;
    return result;
}

TEST(ShiftSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const drover_game first = play_with_drovers(29);
    EXPECT_TRUE(first.outcome.over);
    ASSERT_GT(first.turn, 3);
    for (const char* used : {"'Gather' activated", "'Vigil' activated", "'Stray' triggered"}) {
        EXPECT_GT(drover_lines_with(first.outcome.lines, used), 0u) << used;
    }
    for (const std::string& copy_dump : first.outcome.copy_dumps) EXPECT_EQ(first.outcome.main_dump, copy_dump);

    const drover_game again = play_with_drovers(29);
    EXPECT_EQ(first.outcome.lines, again.outcome.lines);
    EXPECT_EQ(first.outcome.main_dump, again.outcome.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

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
