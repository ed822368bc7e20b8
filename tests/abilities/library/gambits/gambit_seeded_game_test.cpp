// Whole seeded games in which each side's first Grub carries the gambits and
// the combat riders, played by random choosers with worker copies following
// the main game: the same seed plays the same game, and the copies end equal
// to it.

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

std::string gambit_fixture(const std::string& file) {
    return std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/" + file;
}

struct played_gambits {
    game_with_copies::outcome outcome;
    int turn = 0;
};

played_gambits play_with_gambits(int seed) {
    game_with_copies played(seed, 2, [](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        for (piece* carrier : {game.silver_warband[0], game.gold_warband[0]}) {
            for (const char* file :
                 {"gambits/gambit_keeper.qpd", "gambits/gambit_herald.qpd", "combat_riders/rider_captain.qpd"}) {
                testing::internal::CaptureStdout();
                const file_abilities loaded = load_file_abilities(gambit_fixture(file), carrier);
                testing::internal::GetCapturedStdout();
                attach_file_abilities(game, loaded, carrier);
            }
        }
        return true;
    });
    game_state* game = played.game.get();
    random_chooser pickers[2] = {random_chooser(57), random_chooser(58)};
    pickers[0].install(game, game->silver_player);
    pickers[1].install(game, game->gold_player);
    played.listen({EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
                   EVENT_ID_PIECE_MOVED, EVENT_ID_PASS_ON_MAY, EVENT_ID_VICTORY_POINT_AWARDED, EVENT_ID_GAME_OVER});
    game->run_game();
    played_gambits result;
    played.record(result.outcome);
    result.turn = game->turn;
    return result;
}

TEST(GambitSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const played_gambits first = play_with_gambits(41);
    EXPECT_TRUE(first.outcome.over);
    std::size_t gambit_lines = 0;
    for (const std::string& line : first.outcome.lines) {
        if (line.find("Gambit") != std::string::npos) ++gambit_lines;
    }
    EXPECT_GT(gambit_lines, 0u);
    for (const std::string& copy_dump : first.outcome.copy_dumps) EXPECT_EQ(first.outcome.main_dump, copy_dump);

    const played_gambits again = play_with_gambits(41);
    EXPECT_EQ(first.outcome.lines, again.outcome.lines);
    EXPECT_EQ(first.outcome.main_dump, again.outcome.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

}  // namespace
