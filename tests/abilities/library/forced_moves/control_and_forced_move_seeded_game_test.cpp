// Whole seeded games in which each side's first piece carries Mesmerist's
// control abilities (Beguile, Enthrall, Snare and the Lure trigger) and
// Storm Herald's forced moves, played by random choosers with worker copies
// following the main game: the same seed plays the same game, and the
// copies end equal to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/file_abilities.h"
#include "support/game_with_copies.h"
#include "support/random_chooser.h"

namespace {

// The event that reports a change of control.
const int control_taken_event = 1502;

std::string control_and_forced_move_fixture(const std::string& file) {
    return std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/" + file;
}

game_with_copies::outcome play_with_control_and_forced_moves(int seed) {
    game_with_copies played(seed, 2, [](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        for (piece* carrier : {game.silver_warband[0], game.gold_warband[0]}) {
            for (const char* file : {"control/mesmerist.qpd", "forced_moves/storm_herald.qpd"}) {
                testing::internal::CaptureStdout();
                const file_abilities loaded = load_file_abilities(control_and_forced_move_fixture(file), carrier);
                testing::internal::GetCapturedStdout();
                attach_file_abilities(game, loaded, carrier);
            }
        }
        return true;
    });
    game_state* game = played.game.get();
    random_chooser pickers[2] = {random_chooser(81), random_chooser(82)};
    pickers[0].install(game, game->silver_player);
    pickers[1].install(game, game->gold_player);
    played.listen({EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
                   EVENT_ID_ABILITY_RESOLVED, EVENT_ID_PIECE_MOVED, EVENT_ID_PASS_ON_MAY, control_taken_event,
                   EVENT_ID_GAME_OVER});
    game->run_game();
    game_with_copies::outcome result;
    played.record(result);
    return result;
}

TEST(ControlAndForcedMoveSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const game_with_copies::outcome first = play_with_control_and_forced_moves(31);
    EXPECT_TRUE(first.over);
    std::size_t used = 0;
    for (const std::string& line : first.lines)
        if (line.find("Lure") != std::string::npos || line.find("Beguile") != std::string::npos ||
            line.find("Enthrall") != std::string::npos || line.find("Snare") != std::string::npos)
            ++used;
    EXPECT_GT(used, 0u);
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);

    const game_with_copies::outcome again = play_with_control_and_forced_moves(31);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
}

}  // namespace
