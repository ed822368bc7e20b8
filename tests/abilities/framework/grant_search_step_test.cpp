/*
 * Drives one search step through every kind of grant and checks that it undoes to the exact prior
 * state and, once warm, allocates nothing. grant_step_game loads the five granting abilities,
 * starts the game, then sets search depth 1 and marks Silver as searching. Each step() raises the
 * depth and performs the three activations and the Bestow choice. It then fires the trigger event
 * and resolves Inspire, Rally and Windfall, reads powers and ability lists through the hook
 * runners into pre-reserved vectors, sends the three expiry events, undoes, releases temporaries
 * and restores the depth.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_static_ability.h"
#include "abilities/framework/activated_triggered_ability.h"
#include "abilities/framework/gain_activated_ability_triggered.h"
#include "abilities/framework/gain_static_ability_activated.h"
#include "abilities/framework/gain_static_ability_triggered.h"
#include "actions/action_activate_ability.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/allocation_counter.h"
#include "support/granted_test_abilities.h"
#include "support/granting_board.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

const int grant_step_event = EVENT_ID_PHASE_ENTER;

// One search step through every kind of grant: the Keeper's wrappers give it
// Might and Windfall until the end of the turn, its triggered abilities give
// it Steel (another +1 power) and Call until the end of the phase, and its
// Bestow gives the Raider its copy of Might until the end of the combat.
// The rules are asked, Windfall triggers and resolves, the three ends come,
// and everything is undone.
struct grant_step_game : granting_board {
    // Declared before model, so the granted test class is registered when model is loaded.
    scoped_granted_test_class registered;
    // The granted abilities are declared before the wrappers that take their addresses, as member
    // order decides initialization.
    test_static_ability might{keeper};
    test_static_ability steel{keeper};
    test_triggered_ability windfall{keeper, grant_step_event};
    test_activated_ability call{keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2};
    // The model that Bestow makes its per-piece copies from.
    static_ability* model = load_granted_test_ability(keeper);
    activated_static_ability empower{keeper, &might, true, EVENT_ID_TURN_ENDED,
                                     ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    activated_triggered_ability summon{keeper, &windfall, true, EVENT_ID_TURN_ENDED,
                                       ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    gain_static_ability_triggered inspire{keeper, &steel, EVENT_ID_PHASE_EXIT, grant_step_event, condition_list(),
                                          "Inspire", "Gain Steel."};
    gain_activated_ability_triggered rally{keeper, &call, EVENT_ID_PHASE_EXIT, grant_step_event, condition_list(),
                                           "Rally", "Gain Call."};
    gain_static_ability_activated bestow{keeper, model, EVENT_ID_COMBAT_ENDED, condition_list(),
                                         ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, "Bestow", "Give Might."};
    // Reserved in the constructor and only cleared in step(), so they keep their capacity and
    // refilling them needs no allocation.
    std::vector<static_ability*> statics_seen;
    std::vector<activated_ability*> activated_seen;
    // Readings from the most recent step, taken before the expiries and undo wipe them.
    struct {
        int keeper_power = 0;
        int raider_power = 0;
        std::size_t statics = 0;
        std::size_t activated = 0;
        int windfalls = 0;
    } seen;

    grant_step_game() {
        keeper->activated_abilities = {&empower, &summon, &bestow};
        keeper->triggered_abilities = {&inspire, &rally};
        for (ability* a : std::vector<ability*>{&empower, &summon, &bestow, &inspire, &rally}) load(a);
        record_reports = false;
        statics_seen.reserve(8);
        activated_seen.reserve(8);
        start();
        // Set after start(). Each step raises the depth to 2 and lowers it back, and the test
        // checks depth_objects[2] empty afterwards.
        game->search_depth = 1;
        g.silver.is_searching = true;
    }

    void activate_searching(activated_ability* a) {
        // Takes the activation from the game's pool instead of building a new one, then performs
        // the activation and the ability itself.
        action_activate_ability* activation = game->take_pooled<action_activate_ability>();
        activation->init(&g.silver, &g.silver, a, 0, false, activation_payer());
        game->perform_action(activation);
        game->perform_action(a);
    }

    void step() {
        ++game->search_depth;
        activate_searching(&empower);
        activate_searching(&summon);
        activate_searching(&bestow);
        game->perform_action(bestow.pending_actions[1]);  // the Raider
        // The event queues Inspire, Rally and the granted Windfall. push_queued_groups moves them
        // on, and each is then performed directly.
        event_entity::notify_event(grant_step_event, game, nullptr);
        game->push_queued_groups();
        game->perform_action(&inspire);
        game->perform_action(&rally);
        game->perform_action(&windfall);

        statics_seen.clear();
        run_static_abilities_modifiers(game->static_abilities_modifiers, game, keeper, statics_seen);
        activated_seen.clear();
        run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, keeper, activated_seen);
        seen.statics = statics_seen.size();
        seen.activated = activated_seen.size();
        // The expectations are Keeper 2 + 2 (Might and Steel) and Raider 1 + 1 (its Bestow copy).
        seen.keeper_power = run_power_modifiers(game->power_modifiers, game, keeper);
        seen.raider_power = run_power_modifiers(game->power_modifiers, game, raider);
        seen.windfalls = game->bonus_spawn_points[0];

        // The three events end the phase grants, Bestow's copy and the turn grants, in that order.
        event_entity::notify_event(EVENT_ID_PHASE_EXIT, game, nullptr);
        event_entity::notify_event(EVENT_ID_COMBAT_ENDED, game, nullptr);
        event_entity::notify_event(EVENT_ID_TURN_ENDED, game, nullptr);
        game->undo_to_frame(game->commit_frame(nullptr));
        game->release_temporaries();
        --game->search_depth;
    }
};

// The first step is checked for its readings and an unchanged dump. Without allocation counting
// the rest is skipped. Three warm-up steps come before 20 counted ones, which must allocate
// nothing and leave the dump and depth 2's objects unchanged.
TEST(GrantSearchStep, AWarmStepThroughEveryGrantAllocatesNothingAndUndoesExactly) {
    grant_step_game s;
    const std::string before = dump_state(*s.game);
    s.step();
    EXPECT_EQ(before, dump_state(*s.game));
    EXPECT_EQ(2u, s.seen.statics);    // Might and Steel
    EXPECT_EQ(3u + 1u, s.seen.activated);  // its own three and Call
    EXPECT_EQ(2 + 2, s.seen.keeper_power);
    EXPECT_EQ(1 + 1, s.seen.raider_power);
    EXPECT_EQ(1, s.seen.windfalls);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 3; ++i) s.step();

    start_counting_allocations();
    for (int i = 0; i < 20; ++i) s.step();
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(*s.game));
    EXPECT_TRUE(s.game->depth_objects[2]->empty());
}

}  // namespace
