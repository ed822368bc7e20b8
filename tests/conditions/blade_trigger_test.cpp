// A triggered ability that triggers on the activation of a blade ability
// and resolves only after the blade ability has resolved.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_activate_ability.h"
#include "conditions/piece_name_equals.h"
#include "conditions/trigger_blade_ability_activated.h"
#include "effects/effect_resolve_when_triggering_ability_resolves.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/listener_registration.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"
#include "support/trigger_fixture.h"

namespace {

typedef std::vector<std::string> names;

// A trigger condition with a fixed answer.
class fixed_trigger : public condition {
public:
    bool answer;
    explicit fixed_trigger(bool answer_) : condition("fixed trigger"), answer(answer_) {}
    bool test_trigger(game_state*, ability*, void*, bool*) override { return answer; }
};

// Silver's Keeper in B3 carries Windfall, which triggers when a blade
// ability of Raider's is activated. Raider, Silver's, in C3 carries Mark, a
// blade ability that marks Gold's Bone in C4, the only enemy creature, and
// reports its resolution.
struct BladeTriggerTest : combat_board {
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_B3");
    piece* raider = t.add_piece(&t.silver, "Raider", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C4");
    test_mark_piece_ability mark{raider, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT,
                                 ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE};
    piece_name_equals named_raider{"Raider"};
    trigger_blade_ability_activated raider_blade{{&named_raider}};
    fixed_trigger passes{true};
    test_triggered_ability windfall{keeper, EVENT_ID_ABILITY_ACTIVATED, {&raider_blade, &passes}};
    event_recorder reports{g, {EVENT_ID_ABILITY_TRIGGERED}};
    std::string start;

    BladeTriggerTest() {
        for (piece* p : {keeper, raider, bone}) p->is_creature = true;
        raider->activated_abilities.push_back(&mark);
        mark.player = &t.silver;
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        carry_trigger(g, windfall);
        // Windfall has acted for Gold so far; the trigger gives it to Silver.
        windfall.player = &t.gold;
        g.commit_frame(nullptr);
        start = dump_state(g);
    }

    // The frame of the activation.
    int activate(activated_ability& a) {
        action_activate_ability* activation = g.take_pooled<action_activate_ability>();
        activation->init(&t.silver, &t.silver, &a, 0, false, activation_payer());
        return g.execute_action(activation);
    }
    std::vector<effect*>& filed() { return *g.expiring_effects.at(EVENT_ID_TURN_ENDED); }
    effect_resolve_when_triggering_ability_resolves* waiting() {
        return filed().empty() ? nullptr : static_cast<effect_resolve_when_triggering_ability_resolves*>(filed()[0]);
    }
};

TEST_F(BladeTriggerTest, AnnouncedAtOnceAndResolvedAfterTheBladeAbility) {
    const int activation_frame = activate(mark);
    // Announced at once, nothing queued, the wait in force until the turn ends.
    EXPECT_EQ(names({"Keeper's ability 'Windfall' triggered"}), reports.texts());
    EXPECT_TRUE(g.triggered_queue.empty());
    ASSERT_EQ(1u, filed().size());
    effect_resolve_when_triggering_ability_resolves* w = waiting();
    EXPECT_EQ(EFFECT_TYPE_RESOLVE_WHEN_TRIGGERING_ABILITY_RESOLVES, w->type_id);
    EXPECT_EQ("Resolve Resolve Keeper's ability 'Windfall' when Mark resolves", w->description);
    // The wait acts for Windfall's player as it stood before the trigger.
    EXPECT_EQ(&t.gold, w->player);
    EXPECT_EQ(&t.silver, windfall.player);
    EXPECT_TRUE(is_listener_registered(&g, EVENT_ID_ABILITY_RESOLVED, &w->listener_function));
    EXPECT_EQ(0, windfall.resolve_calls);

    // Another ability's resolution does not end the wait.
    test_mark_piece_ability other(keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    other.raise_resolved_untargeted(&g);
    EXPECT_TRUE(g.triggered_queue.empty());

    // Mark marks Bone and resolves; Windfall then resolves on its own.
    play({});
    EXPECT_EQ(1, g.bonus_conquest[0]);
    EXPECT_EQ(1, windfall.resolve_calls);
    EXPECT_EQ(1, g.bonus_spawn_points[0]);
    EXPECT_TRUE(w->finished);
    EXPECT_FALSE(is_listener_registered(&g, EVENT_ID_ABILITY_RESOLVED, &w->listener_function));

    // A later report of Mark's queues nothing more; the turn's end finds the
    // wait over.
    mark.raise_resolved_untargeted(&g);
    EXPECT_TRUE(g.triggered_queue.empty());
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
    EXPECT_TRUE(filed().empty());
    EXPECT_EQ(1, windfall.resolve_calls);

    // Undone, everything is as before the activation.
    g.commit_frame(nullptr);
    g.undo_to_frame(activation_frame);
    EXPECT_EQ(start, dump_state(g));
}

TEST_F(BladeTriggerTest, QueuedOnceWhenTheBladeAbilityResolves) {
    activate(mark);
    g.commit_frame(nullptr);
    const std::string waiting_state = dump_state(g);
    effect_resolve_when_triggering_ability_resolves* w = waiting();
    ASSERT_NE(nullptr, w);

    mark.raise_resolved_untargeted(&g);
    ASSERT_EQ(1u, g.triggered_queue.size());
    EXPECT_EQ(1u, g.triggered_queue[0]->size());
    EXPECT_EQ(&windfall, (*g.triggered_queue[0])[0]);
    mark.raise_resolved_untargeted(&g);
    EXPECT_EQ(1u, g.triggered_queue.size());

    // Undoing the resolution takes back the group and the end of the wait.
    g.undo_to_frame(g.commit_frame(nullptr));
    EXPECT_EQ(waiting_state, dump_state(g));
    EXPECT_FALSE(w->finished);
    EXPECT_TRUE(is_listener_registered(&g, EVENT_ID_ABILITY_RESOLVED, &w->listener_function));
}

TEST_F(BladeTriggerTest, NothingResolvesWhenTheTurnEndsFirst) {
    activate(mark);
    effect_resolve_when_triggering_ability_resolves* w = waiting();
    ASSERT_NE(nullptr, w);
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
    EXPECT_TRUE(w->finished);
    EXPECT_FALSE(is_listener_registered(&g, EVENT_ID_ABILITY_RESOLVED, &w->listener_function));
    mark.raise_resolved_untargeted(&g);
    EXPECT_TRUE(g.triggered_queue.empty());
    EXPECT_EQ(0, windfall.resolve_calls);
}

TEST_F(BladeTriggerTest, AFailingConditionLeavesNoWaitBehind) {
    passes.answer = false;
    activate(mark);
    EXPECT_TRUE(reports.texts().empty());
    EXPECT_TRUE(filed().empty());
    mark.raise_resolved_untargeted(&g);
    EXPECT_TRUE(g.triggered_queue.empty());
}

// What the condition answers for each activation, with no wait prepared
// when it fails.
TEST_F(BladeTriggerTest, OnlyBladeActivationsOfMatchingPiecesWhileTheOwnerIsOnTheBoard) {
    struct activation_case {
        const char* name;
        int activation_type;
        bool raiders;
        const char* keeper_zone;
        bool expected;
    } cases[] = {
        {"combat blade", ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, true, "B3", true},
        {"non-combat blade", ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT, true, "B3", true},
        {"shield", ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, true, "B3", false},
        {"spawn", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, true, "B3", false},
        {"variable spawn", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, true, "B3", false},
        {"another piece's blade", ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, false, "B3", false},
        {"owner in the graveyard", ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, true, "SILVER_GRAVEYARD", false},
        {"owner in reserves", ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, true, "SILVER_RESERVES", false},
    };
    for (const activation_case& c : cases) {
        SCOPED_TRACE(c.name);
        test_mark_piece_ability activated(c.raiders ? raider : bone, c.activation_type, 0);
        g.move_piece(keeper, keeper->zone, g.get_zone_by_name(std::string("ZONE_") + c.keeper_zone), false, nullptr);
        const std::size_t before = g.open_change_count();
        const std::size_t free_waits = g.free_objects[game_state::object_pool_slot(
                                                        EFFECT_TYPE_RESOLVE_WHEN_TRIGGERING_ABILITY_RESOLVES)]
                                           .size();
        bool resolve = true;
        EXPECT_EQ(c.expected, raider_blade.test_trigger(&g, &windfall, &activated, &resolve));
        EXPECT_EQ(!c.expected, resolve);
        EXPECT_EQ(c.expected, windfall.held_resolution != nullptr);
        // The test itself records nothing; a wait it prepares is not in force.
        EXPECT_EQ(before, g.open_change_count());
        EXPECT_TRUE(filed().empty());
        if (c.expected) {
            effect* w = windfall.held_resolution;
            EXPECT_FALSE(g.is_in_force(w));
            EXPECT_EQ("Resolve Resolve Keeper's ability 'Windfall' when Mark resolves", w->description);
        } else {
            EXPECT_EQ(free_waits, g.free_objects[game_state::object_pool_slot(
                                                   EFFECT_TYPE_RESOLVE_WHEN_TRIGGERING_ABILITY_RESOLVES)]
                                      .size());
        }
        windfall.held_resolution = nullptr;
        g.undo_open_changes();
    }
    // No data, no answer.
    bool resolve = true;
    EXPECT_FALSE(raider_blade.test_trigger(&g, &windfall, nullptr, &resolve));
    EXPECT_TRUE(resolve);
}

}  // namespace
