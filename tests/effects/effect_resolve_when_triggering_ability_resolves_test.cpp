/*
 * Tests the effect that holds back a triggered ability until a chosen activated ability resolves.
 * Once applied and filed it listens for ability resolution, and when the awaited ability resolves
 * it puts the held ability on the triggered queue as a one-action group, only once. The fixture
 * builds the pieces and abilities; wait takes, initialises, applies and files one such effect
 * until the turn ends, and queued flattens the queue. The tests also check its text, that an
 * expiry before resolution stops it queueing, and that a reused pooled object starts afresh with
 * the same listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effect_resolve_when_triggering_ability_resolves.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/listener_registration.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// Silver's Keeper carries two triggered abilities held back until Raider's
// blade ability resolves; Raider carries a second ability that resolves in
// between.
struct wait_board {
    test_game t;
    game_state& g = t.game;
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_B3");
    piece* raider = t.add_piece(&t.silver, "Raider", "ZONE_C3");
    test_activated_ability blade{raider, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT,
                                 ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE};
    test_activated_ability other{raider, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    test_triggered_ability first{keeper, EVENT_ID_ABILITY_ACTIVATED};
    test_triggered_ability second{keeper, EVENT_ID_ABILITY_ACTIVATED};

    wait_board() {
        blade.desc = "Sweep";
        second.desc = "Echo";
        // A frame before any wait, so a test can undo back to a board without one.
        g.commit_frame(nullptr);
    }
    effect_resolve_when_triggering_ability_resolves* wait(test_triggered_ability& held) {
        auto* w = g.take_pooled<effect_resolve_when_triggering_ability_resolves>();
        // Every wait made here awaits the blade ability, Sweep.
        w->init(&t.silver, &held, &blade);
        w->apply(&g);
        g.add_effect_until(EVENT_ID_TURN_ENDED, w);
        return w;
    }
    // Flattens the triggered queue into its actions and checks that each group holds exactly one.
    std::vector<action*> queued() const {
        std::vector<action*> out;
        for (const action_group* group : g.triggered_queue) {
            EXPECT_EQ(1u, group->size());
            out.push_back((*group)[0]);
        }
        return out;
    }
};

TEST(ResolveWhenTriggeringAbilityResolves, EachWaitQueuesItsOwnActionOnceTheAwaitedAbilityResolves) {
    wait_board b;
    const std::string before = dump_state(b.g);
    auto* w1 = b.wait(b.first);
    auto* w2 = b.wait(b.second);
    EXPECT_EQ("Resolve Resolve Keeper's ability 'Windfall' when Sweep resolves", w1->description);
    EXPECT_EQ("Resolve Keeper's ability 'Windfall': Resolve Resolve Keeper's ability 'Windfall' when Sweep resolves",
              w1->to_string());
    EXPECT_EQ(&b.t.silver, w1->player);
    EXPECT_EQ(nullptr, w1->parent);
    EXPECT_FALSE(w1->finished);
    // Nothing is queued before the awaited ability resolves.
    EXPECT_EQ(std::vector<action*>(), b.queued());

    // An ability other than the awaited one resolving queues nothing.
    b.other.raise_resolved_untargeted(&b.g);
    EXPECT_EQ(std::vector<action*>(), b.queued());
    b.blade.raise_resolved_untargeted(&b.g);
    EXPECT_EQ(std::vector<action*>({&b.first, &b.second}), b.queued());
    // A second resolution of Sweep adds nothing, because both waits are already finished.
    b.blade.raise_resolved_untargeted(&b.g);
    EXPECT_EQ(2u, b.queued().size());
    EXPECT_TRUE(w1->finished && w2->finished);

    // Expiring a finished wait changes nothing; both leave their list.
    const std::size_t records = b.g.open_change_count();
    // Expiring a finished wait records no journal change; the turn-ended notification then empties
    // the expiry list.
    w1->expire(&b.g, EVENT_ID_TURN_ENDED);
    EXPECT_EQ(records, b.g.open_change_count());
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &b.g, nullptr);
    EXPECT_TRUE(b.g.expiring_effects.at(EVENT_ID_TURN_ENDED)->empty());

    b.g.undo_to_frame(b.g.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(b.g));
    EXPECT_FALSE(b.g.is_in_force(w1));
    EXPECT_FALSE(b.g.is_in_force(w2));
}

TEST(ResolveWhenTriggeringAbilityResolves, ExpiredFirstItNeverQueuesAndAReusedObjectStartsAfresh) {
    wait_board b;
    auto* w = b.wait(b.first);
    event_listener* bound = &w->listener_function;
    // Expiring before Sweep resolves finishes the wait, unregisters its listener and takes it out
    // of force, so the later resolution queues nothing.
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &b.g, nullptr);
    EXPECT_TRUE(w->finished);
    EXPECT_FALSE(is_listener_registered(&b.g, EVENT_ID_ABILITY_RESOLVED, bound));
    EXPECT_FALSE(b.g.is_in_force(w));
    b.blade.raise_resolved_untargeted(&b.g);
    EXPECT_TRUE(b.g.triggered_queue.empty());

    // Back in its pool, the object waits anew for another action.
    b.g.commit_frame(nullptr);
    b.g.release_temporaries();
    // The same object comes back from the pool with the same listener function object, unfinished
    // and described by the new held ability.
    auto* again = b.wait(b.second);
    EXPECT_EQ(w, again);
    EXPECT_EQ(bound, &again->listener_function);
    EXPECT_FALSE(again->finished);
    EXPECT_EQ("Resolve Resolve Keeper's ability 'Echo' when Sweep resolves", again->description);
    b.blade.raise_resolved_untargeted(&b.g);
    EXPECT_EQ(std::vector<action*>({&b.second}), b.queued());
}

}  // namespace
