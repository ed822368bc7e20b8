// The moves inside a computer opponent's search: a warm step through a
// whole single or multiple move allocates nothing and undoes exactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/moves/move_board.h"
#include "game/game_state.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace {

TEST(MoveSearchStep, AWarmUseAllocatesNothingAndUndoesExactly) {
    for (const char* name : {"Leap", "March", "Scatter"}) {
        SCOPED_TRACE(name);
        move_board t;
        activated_ability* used = t.activated(name);
        int reported = 0;
        t.report_listener = [&reported](int, game_state*, const std::string&, void*) { ++reported; };
        t.texts.listener = [](int, game_state*, const std::string&, void*) {};
        t.moves.listener = [](int, game_state*, const std::string&, void*) {};
        player* silver = &t.b.silver;
        begin_searching(t.g, *silver);
        give_action_groups_room(t.g);
        const std::string before = dump_state(t.g);

        auto use_once = [&](game_state& game) { return activate_unpaid(game, silver, used); };
        int played = 0;
        // The first alternative each time moves (and, for the multiple
        // moves, chooses, moves again and banishes or destroys); the last
        // passes or is done.
        auto round = [&] { played += search_step_both_ways(t.g, use_once, 100); };
        for (int warm = 0; warm < 30; ++warm) round();
        EXPECT_EQ(before, dump_state(t.g));
        EXPECT_GE(played, 30 * 2 * 2);
        EXPECT_GE(reported, 30);
        if (!allocation_counting_available()) continue;
        EXPECT_EQ(0, allocations_of(10, round));
        EXPECT_EQ(before, dump_state(t.g));
    }
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
}

}  // namespace
