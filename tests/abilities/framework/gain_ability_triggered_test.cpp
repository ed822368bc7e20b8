/*
 * Tests triggered abilities that grant their own piece a static ability (Inspire giving Might) or
 * an activated ability (Rally giving Call). The grant is applied when the queued trigger resolves,
 * is filed under the expiry event, and is taken back when that event comes. The tests observe this
 * through power, listed abilities, spawn offers, power hook counts, state dumps and undo.
 * gaining_board builds the granted abilities first, then the granting ones, lists and loads both
 * on the Keeper, and calls start() last. Each test then calls trigger(), notify(), move() or
 * undo_after() and checks what changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/gain_activated_ability_triggered.h"
#include "abilities/framework/gain_static_ability_triggered.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_list.h"
#include "support/granted_test_abilities.h"
#include "support/granting_board.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// The event the Keeper's granting abilities trigger on.
const int inspire_event = EVENT_ID_PHASE_ENTER;

// The Keeper's Inspire gives it Might (+1 power) until the end of the turn,
// and its Rally gives it Call (a spawn ability of cost 2) until the end of
// the phase, each time inspire_event comes; both trigger wherever the
// Keeper is.
struct gaining_board : granting_board {
    // Held by pointer because the constructor chooses its dynamic type at run time: a plain
    // test_static_ability, or a self_applying_static_ability that puts its own hook in force when
    // bound.
    std::unique_ptr<test_static_ability> might;
    // Declared before rally because members initialize in declaration order and rally's
    // initializer takes &call.
    test_activated_ability call{keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2};
    // Built in the constructor body, after might is set, since it needs might.get() and the
    // expire_id argument.
    std::unique_ptr<gain_static_ability_triggered> inspire;
    gain_activated_ability_triggered rally{keeper, &call, EVENT_ID_PHASE_EXIT, inspire_event, condition_list(),
                                           "Rally", "Gain Call until the end of the phase."};

    // Might is persistent when asked, and then, when self_applying, puts its
    // hook in force itself when bound.
    explicit gaining_board(bool persistent = false, bool self_applying = false, int expire_id = EVENT_ID_TURN_ENDED) {
        might.reset(self_applying ? new self_applying_static_ability(keeper) : new test_static_ability(keeper));
        might->persistent = persistent;
        // expire_id is passed through so a test can give the grant an event it cannot be filed
        // under, as the last test does with 0.
        inspire.reset(new gain_static_ability_triggered(keeper, might.get(), expire_id, inspire_event,
                                                        condition_list(), "Inspire",
                                                        "Gain Might until the end of the turn."));
        call.desc = "Call";
        keeper->triggered_abilities = {inspire.get(), &rally};
        load(inspire.get());
        load(&rally);
        start();
    }

    // Both granting abilities set queue_on_trigger (checked in the first test), so the event only
    // queues them and resolve_queued() makes the grant happen.
    void trigger() {
        notify(inspire_event);
        resolve_queued();
    }
    // Counts the hooks in the modify layer of the power modifiers: 0 for a non-persistent Might
    // that is not granted, 1 while granted or while a persistent copy is loaded.
    std::size_t power_hooks() { return game->power_modifiers.layers[HOOK_LAYER_MODIFY].size(); }
};

// The constructors keep every argument, and each links its granted ability back to itself through
// parent_ability.
TEST(GainAbilityTriggered, EveryValueTheConstructorTookIsKept) {
    granting_board b;
    test_static_ability might(b.keeper);
    test_activated_ability call(b.keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    // A test triggered ability's trigger_conditions serve as a ready condition list, so both
    // constructors can be checked to copy one.
    test_triggered_ability model(b.keeper, inspire_event);
    condition_list conditions = model.trigger_conditions;
    gain_static_ability_triggered statics(b.keeper, &might, EVENT_ID_PHASE_EXIT, EVENT_ID_NEW_TURN, conditions, "S",
                                          "Static rules");
    gain_activated_ability_triggered activated(b.keeper, &call, EVENT_ID_COMBAT_ENDED, EVENT_ID_PHASE_ENTER,
                                               conditions, "A", "Activated rules");
    EXPECT_EQ(ABILITY_TYPE_GAIN_STATIC_ABILITY_TRIGGERED, statics.type_id);
    EXPECT_EQ(ABILITY_TYPE_GAIN_ACTIVATED_ABILITY_TRIGGERED, activated.type_id);
    EXPECT_EQ(&might, statics.granted_ability);
    EXPECT_EQ(&call, activated.granted_ability);
    EXPECT_EQ(&statics, might.parent_ability);
    EXPECT_EQ(&activated, call.parent_ability);
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, statics.expire_id);
    EXPECT_EQ(EVENT_ID_COMBAT_ENDED, activated.expire_id);
    EXPECT_EQ(EVENT_ID_NEW_TURN, statics.trigger_event);
    EXPECT_EQ(EVENT_ID_PHASE_ENTER, activated.trigger_event);
    EXPECT_EQ(conditions, statics.trigger_conditions);
    EXPECT_EQ(conditions, activated.trigger_conditions);
    EXPECT_EQ("S", statics.desc);
    EXPECT_EQ("Static rules", statics.desc_long);
    EXPECT_EQ("A", activated.desc);
    EXPECT_EQ("Activated rules", activated.desc_long);
    // Both queue when triggered rather than resolving at once.
    EXPECT_TRUE(statics.queue_on_trigger);
    EXPECT_TRUE(activated.queue_on_trigger);
}

// The Keeper is at 2 power without the grant and 3 with it. Undoing back past the resolution
// restores the dump taken before it.
TEST(GainAbilityTriggered, AStaticGrantIsAppliedAtTheResolutionAndTakenBackAtItsEvent) {
    gaining_board b;
    EXPECT_EQ(0u, b.power_hooks());
    // Taken before the trigger, so undo_after(start) removes the resolution, the hook and the
    // filing under TURN_ENDED.
    const int start = b.start_frame;
    const std::string before = dump_state(*b.game);

    b.trigger();
    // The frame just after the grant resolved, so undoing to it removes only the later TURN_ENDED.
    const int granted_frame = b.game->frame_counter;
    EXPECT_EQ(3, b.power(b.keeper));
    EXPECT_EQ(std::vector<static_ability*>{b.might.get()}, b.statics(b.keeper));
    EXPECT_EQ(&b.g.silver, b.might->player);
    // A triggered grant's resolution adds no report, unlike Bestow's choice in the activated
    // tests.
    EXPECT_TRUE(b.reports.empty());

    // TURN_ENDED is Might's default expire_id, so the power falls back to 2 and the hook is
    // removed.
    b.notify(EVENT_ID_TURN_ENDED);
    EXPECT_EQ(2, b.power(b.keeper));
    EXPECT_EQ(0u, b.power_hooks());

    // Undoing the end brings the grant back; undoing the resolution takes
    // the application and the filing away.
    b.undo_after(granted_frame);
    EXPECT_EQ(3, b.power(b.keeper));
    b.undo_after(start);
    EXPECT_EQ(before, dump_state(*b.game));
    EXPECT_EQ(0u, b.power_hooks());
    EXPECT_TRUE(b.game->expiring_effects.at(EVENT_ID_TURN_ENDED)->empty());
}

// A persistent Might is hooked once when loaded, whether it hooks itself when bound or the grant
// applies it. Its hook stays through repeated grants and the expiry, but it adds power only while
// granted.
TEST(GainAbilityTriggered, APersistentGrantedStaticIsHookedOnceAtLoadingAndActsOnlyWhileGranted) {
    for (bool self_applying : {false, true}) {
        SCOPED_TRACE(self_applying ? "applies itself when bound" : "applied by the granting ability");
        gaining_board b(true, self_applying);
        EXPECT_EQ(1u, b.power_hooks());
        EXPECT_EQ(2, b.power(b.keeper));
        EXPECT_TRUE(b.statics(b.keeper).empty());
        b.trigger();
        EXPECT_EQ(3, b.power(b.keeper));
        EXPECT_EQ(1u, b.power_hooks());
        b.trigger();  // a second grant lists it again but hooks nothing more
        EXPECT_EQ(3, b.power(b.keeper));
        EXPECT_EQ(1u, b.power_hooks());
        // The expiry ends the grant but leaves the persistent hook in place.
        b.notify(EVENT_ID_TURN_ENDED);
        EXPECT_EQ(2, b.power(b.keeper));
        EXPECT_EQ(1u, b.power_hooks());
    }
}

// Moving to the graveyard keeps Might listed. Entering play again at C3 drops it, while its
// non-persistent hook stays until TURN_ENDED removes it.
TEST(GainAbilityTriggered, AStaticGrantLapsesWhenThePieceComesBackIntoPlay) {
    gaining_board b;
    b.trigger();
    b.move(b.keeper, "ZONE_SILVER_GRAVEYARD");
    EXPECT_EQ(std::vector<static_ability*>{b.might.get()}, b.statics(b.keeper));
    b.move(b.keeper, "ZONE_C3");
    EXPECT_TRUE(b.statics(b.keeper).empty());
    EXPECT_EQ(2, b.power(b.keeper));
    // Its hook waits for the end of the turn, silent.
    EXPECT_EQ(1u, b.power_hooks());
    b.notify(EVENT_ID_TURN_ENDED);
    EXPECT_EQ(0u, b.power_hooks());
}

// Call appears in the spawn offers as soon as Rally resolves. It survives a trip out of play and
// back, and disappears at Rally's expire_id, PHASE_EXIT.
TEST(GainAbilityTriggered, AGrantedActivatedAbilityIsOfferedOnlyUntilItsEventWhereverThePieceWent) {
    gaining_board b;
    // Before any grant, advancing the phase is the only spawn offer.
    EXPECT_EQ(std::vector<std::string>{"Proceed to next phase"}, b.spawn_offers());
    b.trigger();
    EXPECT_EQ((std::vector<std::string>{"Activate Keeper (A)'s ability: Call", "Proceed to next phase"}),
              b.spawn_offers());
    EXPECT_TRUE(b.reports.empty());
    // The grant follows the piece out of play and back.
    b.move(b.keeper, "ZONE_SILVER_GRAVEYARD");
    b.move(b.keeper, "ZONE_C3");
    EXPECT_EQ(std::vector<activated_ability*>{&b.call}, b.activated(b.keeper));
    b.notify(EVENT_ID_PHASE_EXIT);
    EXPECT_EQ(std::vector<std::string>{"Proceed to next phase"}, b.spawn_offers());
    EXPECT_TRUE(b.activated(b.keeper).empty());
}

// With expire_id 0 the grant has no event to end at, so resolution applies nothing: no power, no
// listed static and no hook.
TEST(GainAbilityTriggered, AGrantThatCouldNotEndStartsNothing) {
    gaining_board b(false, false, 0);
    b.trigger();
    EXPECT_EQ(2, b.power(b.keeper));
    EXPECT_TRUE(b.statics(b.keeper).empty());
    EXPECT_EQ(0u, b.power_hooks());
}

}  // namespace
