// Whole seeded games in which each side's first piece carries the
// exchanges, Chaos Drive, Frightwave, Lead, Gloom and the Insubordination
// abilities, played by random choosers with worker copies following the
// main game: the same seed plays the same game, and the copies end equal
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

std::string push_pull_fixture(const std::string& file) {
    return std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/" + file;
}

game_with_copies::outcome play_with_pushes(int seed) {
    game_with_copies played(seed, 2, [](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        for (piece* carrier : {game.silver_warband[0], game.gold_warband[0]}) {
            for (const char* file : {"exchanges/changeling.qpd", "exchanges/chaos_runner.qpd",
                                     "push_pull/dread_herald.qpd", "push_pull/gloom_caller.qpd",
                                     "push_pull/insubordinate.qpd"}) {
                testing::internal::CaptureStdout();
                const file_abilities loaded = load_file_abilities(push_pull_fixture(file), carrier);
                testing::internal::GetCapturedStdout();
                attach_file_abilities(game, loaded, carrier);
            }
        }
        return true;
    });
    game_state* game = played.game.get();
    random_chooser pickers[2] = {random_chooser(71), random_chooser(72)};
    pickers[0].install(game, game->silver_player);
    pickers[1].install(game, game->gold_player);
    played.listen({EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
                   EVENT_ID_PIECE_MOVED, EVENT_ID_PASS_ON_MAY, EVENT_ID_GAME_OVER});
    game->run_game();
    game_with_copies::outcome result;
    played.record(result);
    return result;
}

TEST(PushPullSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const game_with_copies::outcome first = play_with_pushes(29);
    EXPECT_TRUE(first.over);
    std::size_t triggered = 0;
    for (const std::string& line : first.lines)
        if (line.find("Insubordination") != std::string::npos || line.find("Gloom") != std::string::npos) ++triggered;
    EXPECT_GT(triggered, 0u);
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);

    const game_with_copies::outcome again = play_with_pushes(29);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
}

}  // namespace
