/*
 * Checks that one search step through blade-activation, disruption, damage, destruction and
 * turn-end triggers leaves the game exactly as it was and, once warm, makes no heap allocations.
 * trigger_step_game builds the board and binds four triggered abilities in its constructor; step
 * then plays the events in a fixed order inside a raised search depth and rolls them back with
 * commit_frame and undo_to_frame. The test compares dump_state before and after, reads the
 * counters and the context string that step records, and counts allocations over twenty steps
 * after three warm-up steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "conditions/piece_name_equals.h"
#include "conditions/trigger_blade_ability_activated.h"
#include "conditions/trigger_piece_assigned_damage.h"
#include "conditions/trigger_piece_destroyed.h"
#include "conditions/trigger_piece_disrupted.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/piece_destruction.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/test_game.h"
#include "support/trigger_fixture.h"

namespace {

// One search step through the triggers that change the game: Silver's
// Raider activates its blade ability Mark, which Keeper's Windfall waits
// for; Mark resolves and Windfall after it; Gold's Bone is disrupted from
// C4 to C5, damaged and destroyed, and Keeper's abilities note it in their
// context; the turn ends; everything is undone.
struct trigger_step_game {
    test_game t;
    game_state& game = t.game;
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_B3");
    piece* raider = t.add_piece(&t.silver, "Raider", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C4");
    test_mark_piece_ability mark{raider, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT,
                                 ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE};
    piece_name_equals named_raider{"Raider"};
    trigger_blade_ability_activated raider_blade{{&named_raider}};
    trigger_piece_disrupted disrupted{{}, {}};
    trigger_piece_assigned_damage damaged{{}, {DAMAGE_TYPE_ANY}};
    trigger_piece_destroyed destroyed{{}, {}, false};
    // raider_blade takes named_raider as its filter, so windfall waits for the activation of
    // Raider's blade ability.
    test_triggered_ability windfall{keeper, EVENT_ID_ABILITY_ACTIVATED, {&raider_blade}};
    test_triggered_ability on_disruption{keeper, EVENT_ID_PIECE_DISRUPTED_MOVED, {&disrupted}};
    test_triggered_ability on_damage{keeper, EVENT_ID_DAMAGE_ASSIGNED, {&damaged}};
    test_triggered_ability on_destruction{keeper, EVENT_ID_PIECE_DESTROYED, {&destroyed}};
    // What the last step saw.
    int windfall_resolutions = 0;
    int queued_after_mark = 0;
    std::string contexts;

    trigger_step_game() {
        for (piece* p : {keeper, raider, bone}) p->is_creature = true;
        mark.player = &t.silver;
        for (test_triggered_ability* a : {&windfall, &on_disruption, &on_damage, &on_destruction}) {
            // Only windfall queues when it triggers, so queued_after_mark is expected to be 1
            // after Mark.
            a->queue_on_trigger = a == &windfall;
            carry_trigger(game, *a);
        }
        // Abilities are bound before the search begins.
        begin_searching(game, t.silver);
        // The context string is reserved once; "Bone C4 Bone - Bone C5 " has 23 characters, so
        // clear and the later appends reuse this buffer during counted steps.
        contexts.reserve(64);
    }

    void step() {
        ++game.search_depth;
        // Resolutions are measured as a difference, so each step reports only its own.
        const int resolved_before = windfall.resolve_calls;
        event_entity::notify_event(EVENT_ID_ABILITY_ACTIVATED, &game, &mark);
        mark.raise_resolved_untargeted(&game);
        queued_after_mark = static_cast<int>(game.triggered_queue.size());
        // Windfall's queued trigger is pushed before windfall itself is performed.
        game.push_queued_groups();
        game.perform_action(&windfall);
        windfall_resolutions = windfall.resolve_calls - resolved_before;

        // Bone goes from C4 to C5, then takes 1 regular attack damage and is destroyed; each event
        // sets the context of one of Keeper's abilities.
        resolve_piece_disruption(game.piece_disrupted_hooks, &game, bone, game.get_zone_by_name("ZONE_C5"));
        game.assign_damage(&t.silver, bone, 1, DAMAGE_TYPE_REGULAR_ATTACK, nullptr);
        resolve_piece_destruction(game.destruction_replacements, &game, bone, nullptr, &t.silver);
        contexts.clear();
        for (ability* a : {static_cast<ability*>(&on_disruption), static_cast<ability*>(&on_damage),
                           static_cast<ability*>(&on_destruction)}) {
            contexts.append(a->context_piece ? a->context_piece->name : "-").append(" ");
            contexts.append(a->context_zone ? a->context_zone->name : "-").append(" ");
        }
        event_entity::notify_event(EVENT_ID_TURN_ENDED, &game, nullptr);
        // Every change of the step must be undone here, which the dump comparisons in the test
        // check.
        game.undo_to_frame(game.commit_frame(nullptr));
        game.release_temporaries();
        --game.search_depth;
    }
};

TEST(TriggerSearchStep, AWarmStepThroughTheTriggersAllocatesNothingAndUndoesExactly) {
    trigger_step_game s;
    const std::string before = dump_state(s.game);
    s.step();
    EXPECT_EQ(before, dump_state(s.game));
    EXPECT_EQ(1, s.queued_after_mark);
    EXPECT_EQ(1, s.windfall_resolutions);
    // Piece then zone per ability: the disruption sees Bone and C4, the damage has no zone, and
    // the destruction sees C5, where the disruption left Bone.
    EXPECT_EQ("Bone C4 Bone - Bone C5 ", s.contexts);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // Three warm-up steps run before counting starts, so growth on first use is not counted.
    for (int i = 0; i < 3; ++i) s.step();

    start_counting_allocations();
    for (int i = 0; i < 20; ++i) s.step();
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(s.game));
    EXPECT_TRUE(s.game.depth_objects[2]->empty());
}

}  // namespace
