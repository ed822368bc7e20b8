// The moves inside a computer opponent's search: a warm step through a
// whole single or multiple move allocates nothing and undoes exactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/moves/move_board.h"
#include "actions/action_activate_ability.h"
#include "game/activation_payer.h"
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
        t.g.commit_frame(nullptr);
        t.g.init_depth_pools(2);
        t.g.search_depth = 1;
        silver->is_searching = true;
        // A long search leaves every pooled group with room for the longest
        // offer; give them that room at once.
        const std::vector<action*> room(32, nullptr);
        for (int i = 0; i < 100; ++i) t.g.make_action_group(room);
        t.g.release_temporaries();
        const std::string before = dump_state(t.g);

        auto use_once = [&](game_state& game) {
            action_activate_ability* activation = game.take_pooled<action_activate_ability>();
            activation->init(silver, silver, used, 0, false, activation_payer());
            return game.execute_action(activation);
        };
        int played = 0;
        // The first alternative each time moves (and, for the multiple
        // moves, chooses, moves again and banishes or destroys); the last
        // passes or is done.
        auto round = [&] {
            for (bool take_last : {false, true}) played += search_step(t.g, use_once, take_last, 100);
        };
        for (int warm = 0; warm < 30; ++warm) round();
        EXPECT_EQ(before, dump_state(t.g));
        EXPECT_GE(played, 30 * 2 * 2);
        EXPECT_GE(reported, 30);
        if (!allocation_counting_available()) continue;
        start_counting_allocations();
        for (int n = 0; n < 10; ++n) round();
        EXPECT_EQ(0, stop_counting_allocations());
        EXPECT_EQ(before, dump_state(t.g));
    }
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
}

}  // namespace
