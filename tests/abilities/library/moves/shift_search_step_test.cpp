// Moving or suffering, moving every match into a zone, the move in place of
// a disruption and the move after a watched destruction inside a computer
// opponent's search: a warm step through each allocates nothing and undoes
// exactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/action_and.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/move_board.h"
#include "actions/action_activate_ability.h"
#include "actions/action_choose_piece.h"
#include "foundation/enumerations.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace {

// Each name gets a fresh board and its own loop of search steps, and SCOPED_TRACE names it in any
// failure. Exact undo is checked for every name; the allocation count is checked only where
// counting is available, and the skip at the end comes after all six names have run.
TEST(ShiftSearchStep, AWarmUseOfEachAllocatesNothingAndUndoesExactly) {
    for (const char* name : {"Yield", "Round Up", "Hold Fast", "Slip", "Muster", "Avenge"}) {
        SCOPED_TRACE(name);
        piece_action_board t;
        file_abilities loaded = load_file_abilities(move_fixture("shifter.qpd"), t.b.seer);
        triggered_ability* listening = nullptr;
        for (triggered_ability* a : loaded.triggered) {
            // Where two abilities share a desc, the last one wins. A name with no activated
            // ability falls through to the event branch of use_once.
            if (a->desc == name) listening = a;
        }
        activated_ability* used = nullptr;
        for (activated_ability* a : loaded.activated) {
            if (a->desc == name) used = a;
        }
        // Only a triggered ability is put on the Seer and bound to the game, so that it hears the
        // events notified below. An activated one is used through an activation instead.
        if (listening != nullptr) {
            t.b.seer->triggered_abilities.push_back(listening);
            listening->player = &t.b.silver;
            listening->bind(&t.g, t.g.all_pieces);
        }
        // No-op listeners replace the board's report and text listeners for the search rounds.
        t.report_listener = [](int, game_state*, const std::string&, void*) {};
        t.texts.listener = [](int, game_state*, const std::string&, void*) {};
        player* silver = &t.b.silver;
        // The search setup and the action-group room come before the snapshot, so every later
        // comparison already includes them.
        begin_searching(t.g, *silver);
        give_action_groups_room(t.g);
        const std::string before = dump_state(t.g);

        const std::string which = name;
        // Returns the first frame of the use. Slip starts with Gold disrupting the Squire, an
        // activated ability starts with a pooled activation, and any other name starts with the
        // event it waits for.
        auto use_once = [&](game_state& game) {
            const int first = game.frame_counter + 1;
            if (which == "Slip") {
                game.execute_action(make_piece_action(&game, ACTION_DISRUPT, &t.b.gold, t.b.squire, "", false));
                return first;
            }
            if (used != nullptr) {
                action_activate_ability* activation = game.take_pooled<action_activate_ability>();
                activation->init(silver, silver, used, 0, false, activation_payer());
                game.execute_action(activation);
                if (which == "Avenge") {
                    // Watch the Squire, then destroy it: the moves follow.
                    for (int guard = 0; guard < 4 && used->state == 1; ++guard) {
                        game.build_legal_actions();
                        for (action* a : game.legal_actions) {
                            action_choose_piece* choice = dynamic_cast<action_choose_piece*>(a);
                            if (a == used || (choice != nullptr && choice->piece == t.b.squire)) {
                                game.execute_action(a);
                                break;
                            }
                        }
                    }
                    // The destruction runs outside the loop, so it happens even if the watch was
                    // not set within the four tries.
                    game.execute_action(make_piece_action(&game, ACTION_DESTROY, &t.b.gold, t.b.squire, "", false));
                }
                return first;
            }
            // Yield waits for a phase entry and Round Up for a phase exit. Every other name
            // reaching this line gets a new turn, which Hold Fast waits for.
            const int event = which == "Yield" ? EVENT_ID_PHASE_ENTER
                              : which == "Round Up" ? EVENT_ID_PHASE_EXIT
                                                    : EVENT_ID_NEW_TURN;
            event_entity::notify_event(event, &game, nullptr);
            game.commit_frame(nullptr);
            return first;
        };
        int played = 0;
        // The first alternative each time moves; the last declines.
        auto round = [&] {
            // Each round plays two steps: the first alternative, then the last. `played` sums what
            // search_step returns, so 30 warm rounds must reach at least 60.
            for (bool take_last : {false, true}) played += search_step(t.g, use_once, take_last, 100);
        };
        // Thirty rounds run before counting starts, so anything grown on first use is grown before
        // the ten counted rounds.
        for (int warm = 0; warm < 30; ++warm) round();
        EXPECT_EQ(before, dump_state(t.g));
        EXPECT_GE(played, 30 * 2);
        if (!allocation_counting_available()) continue;
        start_counting_allocations();
        for (int n = 0; n < 10; ++n) round();
        EXPECT_EQ(0, stop_counting_allocations());
        EXPECT_EQ(before, dump_state(t.g));
    }
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
}

}  // namespace
