// Riposte and Rush inside a computer opponent's search: a warm step
// through either allocates nothing and undoes exactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/move_board.h"
#include "actions/action_activate_ability.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace {

// Sets up the search by hand: pools for two depths, depth 1, and Silver searching. A hundred
// action groups are made and released before the snapshot.
TEST(StepSearchStep, AWarmRiposteOrRushAllocatesNothingAndUndoesExactly) {
    for (const char* name : {"Riposte", "Rush"}) {
        SCOPED_TRACE(name);
        piece_action_board t;
        file_abilities loaded = load_file_abilities(move_fixture("stepper.qpd"), t.b.seer);
        // Index 1 of the stepper file's triggered abilities is Riposte. It is the only one bound,
        // so only the disruption branch can trigger anything.
        triggered_ability* riposte = loaded.triggered[1];
        t.b.seer->triggered_abilities.push_back(riposte);
        riposte->player = &t.b.silver;
        riposte->bind(&t.g, t.g.all_pieces);
        activated_ability* rushing = loaded.activated.front();
        t.report_listener = [](int, game_state*, const std::string&, void*) {};
        t.texts.listener = [](int, game_state*, const std::string&, void*) {};
        player* silver = &t.b.silver;
        t.g.commit_frame(nullptr);
        t.g.init_depth_pools(2);
        t.g.search_depth = 1;
        silver->is_searching = true;
        // The hundred groups are made from a 32-entry vector and then released, all before the
        // snapshot and before any counting.
        const std::vector<action*> room(32, nullptr);
        for (int i = 0; i < 100; ++i) t.g.make_action_group(room);
        t.g.release_temporaries();
        const std::string before = dump_state(t.g);

        const bool use_riposte = std::string(name) == "Riposte";
        // The disruption info is built once, outside the lambda, and reused by every round. It
        // always describes the Seer's move from C3 to B3.
        event_info_piece_disrupted disrupted(t.b.seer, t.b.at("C3"), t.b.at("B3"), 0);
        // The Riposte branch returns the first frame it opens. The Rush branch returns whatever
        // execute_action returns for the pooled activation, and search_step steps from there.
        auto use_once = [&](game_state& game) {
            if (use_riposte) {
                const int first = game.frame_counter + 1;
                // The Seer is moved before the event is notified, so Riposte finds its owner
                // already moved to B3, which is the case it triggers on.
                game.move_piece(t.b.seer, t.b.at("C3"), t.b.at("B3"), false, "");
                event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &game, &disrupted);
                game.commit_frame(nullptr);
                return first;
            }
            action_activate_ability* activation = game.take_pooled<action_activate_ability>();
            activation->init(silver, silver, rushing, 0, false, activation_payer());
            return game.execute_action(activation);
        };
        int played = 0;
        // The first alternative each time steps (or chooses the first cell and
        // moves every ally); the last passes or is done.
        auto round = [&] {
            // Two steps per round: the first alternative, then the last. Thirty warm rounds must
            // therefore add at least 60 to `played`.
            for (bool take_last : {false, true}) played += search_step(t.g, use_once, take_last, 100);
        };
        for (int warm = 0; warm < 30; ++warm) round();
        EXPECT_EQ(before, dump_state(t.g));
        EXPECT_GE(played, 30 * 2);
        // Without allocation counting only exact undo is checked, and the test is skipped after
        // both names have run.
        if (!allocation_counting_available()) continue;
        start_counting_allocations();
        for (int n = 0; n < 10; ++n) round();
        EXPECT_EQ(0, stop_counting_allocations());
        EXPECT_EQ(before, dump_state(t.g));
    }
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
}

}  // namespace
