// Whole seeded games in which each side's first piece carries the
// exchanges, Chaos Drive, Frightwave, Lead, Gloom and the Insubordination
// abilities, played by random choosers with worker copies following the
// main game: the same seed plays the same game, and the copies end equal
// to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/events/event_ids.h"
#include "support/game_with_copies.h"

namespace {

game_with_copies::outcome play_with_pushes(int seed) {
    game_with_copies played(seed, 2,
                            game_with_copies::with_file_abilities(
                                {"exchanges/changeling.qpd", "exchanges/chaos_runner.qpd", "push_pull/dread_herald.qpd",
                                 "push_pull/gloom_caller.qpd", "push_pull/insubordinate.qpd"}));
    return played.play_out(71, 72,
                           {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
                            EVENT_ID_PIECE_MOVED, EVENT_ID_PASS_ON_MAY, EVENT_ID_GAME_OVER});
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
