/*
 * Tests the two wrapper abilities that, once activated and resolved, give their owner a static or
 * a triggered ability until an end event. Each wrapper_board loads Empower and Summon on the
 * Keeper and starts the game. The tests then activate the wrappers and send events with notify.
 * They check power, the granted ability lists, the modify hook layers and the expiring_effects
 * file. The cases cover the composed texts, expiry on the chosen event, losing the grant when the
 * piece leaves and re-enters play, exact undo, and end events that cannot be filed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_static_ability.h"
#include "abilities/framework/activated_triggered_ability.h"
#include "effects/effect_gain_static_abilities.h"
#include "effects/effect_gain_triggered_abilities.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/hooks/hook_list.h"
#include "support/granting_board.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// The event Windfall triggers on; nothing else on the board hears it.
const int windfall_event = EVENT_ID_PHASE_ENTER;
// Each loop over these uses one event as the grant's own end, and the other two must leave the
// grant in force.
const int end_events[] = {EVENT_ID_TURN_ENDED, EVENT_ID_PHASE_EXIT, EVENT_ID_COMBAT_ENDED};

// The Keeper's wrappers: Empower grants Might (+1 power) and Summon grants
// Windfall (a bonus spawn point at windfall_event), each until the event.
struct wrapper_board : granting_board {
    // These are declared before described and the wrappers, because members initialize in
    // declaration order: they must exist when describe() writes their texts and when the wrappers
    // take their addresses.
    test_static_ability might{keeper};
    test_triggered_ability windfall{keeper, windfall_event};
    // The granted rules texts, set before the wrappers compose theirs.
    bool described = describe();
    // Both wrappers are gaining, so their texts are composed. Empower costs one spawn point and
    // Summon two.
    activated_static_ability empower;
    activated_triggered_ability summon;

    explicit wrapper_board(int expire_id)
        : empower(keeper, &might, true, expire_id, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                  ACTIVATED_ABILITY_ACTIVATION_COST_1_SPAWN_POINT),
          summon(keeper, &windfall, true, expire_id, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                 ACTIVATED_ABILITY_ACTIVATION_COST_2_SPAWN_POINTS) {
        // The list is replaced, so the Keeper's only activated abilities are the two wrappers.
        // Both are loaded before start() runs.
        keeper->activated_abilities = {&empower, &summon};
        load(&empower);
        load(&summon);
        start();
    }

    // This returns true only so that it can initialize described ahead of the wrappers'
    // constructors.
    bool describe() {
        might.desc_long = "+1 power.";
        windfall.desc_long = "Gain a spawn point.";
        return true;
    }

    // Windfall's trigger occurs and whatever it queued resolves; answers
    // whether it resolved.
    bool windfall_resolves() {
        // A rise in resolve_calls across one notification means the trigger fired and resolved at
        // least once.
        const int before = windfall.resolve_calls;
        notify(windfall_event);
        resolve_queued();
        return windfall.resolve_calls > before;
    }
};

// A gaining wrapper composes "Gain <name>" and an "Until <end>, this miniature has '<name> -
// <text>'" sentence. Events with no end phrase here, NEW_TURN and 0, read UNKNOWN EVENT ID. A
// non-gaining wrapper takes the granted ability's own texts.
TEST(GrantingWrapper, TextsComposedFromTheGrantedAbilityNameTheEventOrAreItsOwn) {
    struct row {
        int expire_id;
        bool gaining;
        const char* desc;
        const char* desc_long;
    };
    const row rows[] = {
        {EVENT_ID_TURN_ENDED, true, "Gain Might", "Until the end of this turn, this miniature has 'Might - +1 power.'"},
        {EVENT_ID_COMBAT_ENDED, true, "Gain Might",
         "Until the end of this combat, this miniature has 'Might - +1 power.'"},
        {EVENT_ID_PHASE_EXIT, true, "Gain Might", "Until the end of this phase, this miniature has 'Might - +1 power.'"},
        {EVENT_ID_NEW_TURN, true, "Gain Might", "Until UNKNOWN EVENT ID, this miniature has 'Might - +1 power.'"},
        {0, true, "Gain Might", "Until UNKNOWN EVENT ID, this miniature has 'Might - +1 power.'"},
        {EVENT_ID_TURN_ENDED, false, "Might", "+1 power."},
    };
    granting_board b;
    test_static_ability might(b.keeper);
    might.desc_long = "+1 power.";
    test_triggered_ability windfall(b.keeper, windfall_event);
    // Windfall gets Might's name and text, so one row checks both wrapper kinds.
    windfall.desc = "Might";
    windfall.desc_long = "+1 power.";
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.expire_id) + (r.gaining ? " gaining" : ""));
        // Both wrappers are built inside the loop, so every row composes its texts afresh.
        activated_static_ability statics(b.keeper, &might, r.gaining, r.expire_id, 2, 1);
        activated_triggered_ability triggered(b.keeper, &windfall, r.gaining, r.expire_id, 2, 1);
        EXPECT_EQ(r.desc, statics.desc);
        EXPECT_EQ(r.desc_long, statics.desc_long);
        EXPECT_EQ(r.desc, triggered.desc);
        EXPECT_EQ(r.desc_long, triggered.desc_long);
    }

    // Every value the constructor took is kept, and the granted abilities
    // know the wrappers as their parent.
    activated_static_ability statics(b.keeper, &might, false, EVENT_ID_PHASE_EXIT, 2, 7);
    EXPECT_EQ(ABILITY_TYPE_ACTIVATED_STATIC_ABILITY, statics.type_id);
    EXPECT_EQ(b.keeper, statics.owner);
    EXPECT_EQ(&might, statics.granted_ability);
    EXPECT_FALSE(statics.gaining);
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, statics.expire_id);
    EXPECT_EQ(2, statics.activation_type);
    EXPECT_EQ(7, statics.activation_cost);
    // Each wrapper built over might sets its parent_ability. statics is the last one, so the
    // pointer names it.
    EXPECT_EQ(&statics, might.parent_ability);
    activated_triggered_ability triggered(b.keeper, &windfall, true, EVENT_ID_COMBAT_ENDED, 0, 22);
    EXPECT_EQ(ABILITY_TYPE_ACTIVATED_TRIGGERED_ABILITY, triggered.type_id);
    EXPECT_EQ(&windfall, triggered.granted_ability);
    EXPECT_TRUE(triggered.gaining);
    EXPECT_EQ(EVENT_ID_COMBAT_ENDED, triggered.expire_id);
    EXPECT_EQ(0, triggered.activation_type);
    EXPECT_EQ(22, triggered.activation_cost);
    EXPECT_EQ(&triggered, windfall.parent_ability);
}

TEST(GrantingWrapper, AGrantedTriggeredAbilityReactsOnlyFromTheResolutionToItsEvent) {
    for (int expire_id : end_events) {
        SCOPED_TRACE(expire_id);
        wrapper_board b(expire_id);
        // Before any activation Windfall is not granted, so its event resolves nothing.
        EXPECT_FALSE(b.windfall_resolves());

        b.activate(&b.summon);
        // The resolution hands the granted ability to the activating side.
        EXPECT_EQ(&b.g.silver, b.windfall.player);
        EXPECT_EQ(std::vector<triggered_ability*>{&b.windfall}, b.triggered(b.keeper));
        EXPECT_TRUE(b.triggered(b.raider).empty());
        // One report is made for the single resolution, and it has no targets.
        ASSERT_EQ(1u, b.reports.size());
        const granting_board::report* report = &b.reports[0];
        EXPECT_EQ(ABILITY_TYPE_ACTIVATED_TRIGGERED_ABILITY, report->ability_type_id);
        EXPECT_EQ(&b.summon, report->source);
        EXPECT_TRUE(report->targets.empty());
        // The grant lasts through repeated triggers, not just one.
        EXPECT_TRUE(b.windfall_resolves());
        EXPECT_TRUE(b.windfall_resolves());

        // The other two ends leave the grant in force; its own ends it.
        for (int other : end_events) {
            if (other != expire_id) b.notify(other);
        }
        EXPECT_TRUE(b.windfall_resolves());
        b.notify(expire_id);
        EXPECT_FALSE(b.windfall_resolves());
        EXPECT_TRUE(b.game->triggered_abilities_modifiers.layers[HOOK_LAYER_MODIFY].empty());
        // Three resolutions gave a spawn point each, at the two checks after activation and the
        // one after the other ends. The checks before activation and after expiry gave none, so
        // the total is 3.
        EXPECT_EQ(3, b.game->bonus_spawn_points[0]);
    }
}

TEST(GrantingWrapper, AStaticGrantHoldsUntilItsEventAndOnlyForTheStayInPlayItWasMadeIn) {
    for (int expire_id : end_events) {
        SCOPED_TRACE(expire_id);
        wrapper_board b(expire_id);
        // Base power is 2. Might's +1 raises it to 3 while granted.
        EXPECT_EQ(2, b.power(b.keeper));
        b.activate(&b.empower);
        EXPECT_EQ(3, b.power(b.keeper));
        EXPECT_EQ(std::vector<static_ability*>{&b.might}, b.statics(b.keeper));
        b.notify(expire_id);
        EXPECT_EQ(2, b.power(b.keeper));
        EXPECT_TRUE(b.statics(b.keeper).empty());
        // Expiry removes the power hook and the static-abilities hook the grant added.
        EXPECT_TRUE(b.game->power_modifiers.layers[HOOK_LAYER_MODIFY].empty());
        EXPECT_TRUE(b.game->static_abilities_modifiers.layers[HOOK_LAYER_MODIFY].empty());
    }

    // Out of play the grant still holds; back in play it is over, for the
    // static and the triggered grant alike.
    wrapper_board b(EVENT_ID_TURN_ENDED);
    b.activate(&b.empower);
    b.activate(&b.summon);
    // The grant still holds in the graveyard, since power stays 3. Moving back to C3 starts a new
    // stay in play, and both grants are then gone.
    b.move(b.keeper, "ZONE_SILVER_GRAVEYARD");
    EXPECT_EQ(3, b.power(b.keeper));
    b.move(b.keeper, "ZONE_C3");
    EXPECT_EQ(2, b.power(b.keeper));
    EXPECT_TRUE(b.statics(b.keeper).empty());
    EXPECT_FALSE(b.windfall_resolves());
    // A new resolution grants it again for the new stay.
    b.activate(&b.summon);
    EXPECT_TRUE(b.windfall_resolves());
    b.activate(&b.empower);
    EXPECT_EQ(std::vector<static_ability*>{&b.might}, b.statics(b.keeper));
}

TEST(GrantingWrapper, UndoingAResolutionTakesTheGrantBackExactly) {
    wrapper_board b(EVENT_ID_TURN_ENDED);
    // The granted abilities act for Gold until a resolution says otherwise.
    b.might.player = &b.g.gold;
    b.windfall.player = &b.g.gold;
    b.game->commit_frame(nullptr);
    const int start = b.game->frame_counter;
    const std::string before = dump_state(*b.game);

    b.activate(&b.empower);
    b.activate(&b.summon);
    EXPECT_EQ(&b.g.silver, b.might.player);
    // One effect is filed per wrapper under TURN_ENDED. Only Might adds a power hook.
    EXPECT_EQ(2u, b.game->expiring_effects.at(EVENT_ID_TURN_ENDED)->size());
    EXPECT_EQ(1u, b.game->power_modifiers.layers[HOOK_LAYER_MODIFY].size());

    // This undoes everything after the committed frame. The state dump must then match the one
    // taken before.
    b.undo_after(start);
    EXPECT_EQ(before, dump_state(*b.game));
    EXPECT_EQ(&b.g.gold, b.might.player);
    EXPECT_EQ(&b.g.gold, b.windfall.player);
    EXPECT_TRUE(b.game->expiring_effects.at(EVENT_ID_TURN_ENDED)->empty());
    EXPECT_TRUE(b.game->power_modifiers.layers[HOOK_LAYER_MODIFY].empty());
    EXPECT_TRUE(b.game->static_abilities_modifiers.layers[HOOK_LAYER_MODIFY].empty());
    EXPECT_TRUE(b.game->triggered_abilities_modifiers.layers[HOOK_LAYER_MODIFY].empty());
    EXPECT_EQ(2, b.power(b.keeper));
}

TEST(GrantingWrapper, AGrantThatCouldNotEndStartsNothingButTheResolutionIsReported) {
    // 0 and PHASE_ENTER are the ends these tests expect the grant cannot be filed under.
    // PHASE_ENTER is also Windfall's own trigger event.
    const int unfileable[] = {0, EVENT_ID_PHASE_ENTER};
    for (int expire_id : unfileable) {
        SCOPED_TRACE(expire_id);
        wrapper_board b(expire_id);
        EXPECT_EQ("Until UNKNOWN EVENT ID, this miniature has 'Might - +1 power.'", b.empower.desc_long);
        // might.player is cleared so the check below shows an unfiled grant never assigns a
        // player.
        b.might.player = nullptr;
        b.activate(&b.empower);
        b.activate(&b.summon);
        for (const auto& filed : b.game->expiring_effects) {
            if (filed.second != nullptr) {
                EXPECT_TRUE(filed.second->empty()) << filed.first;
            }
        }
        EXPECT_TRUE(b.game->static_abilities_modifiers.layers[HOOK_LAYER_MODIFY].empty());
        EXPECT_TRUE(b.game->triggered_abilities_modifiers.layers[HOOK_LAYER_MODIFY].empty());
        EXPECT_EQ(nullptr, b.might.player);
        EXPECT_EQ(2, b.power(b.keeper));
        EXPECT_TRUE(b.statics(b.keeper).empty());
        EXPECT_FALSE(b.windfall_resolves());
        // Both activations are still reported, one report each, though neither started a grant.
        EXPECT_EQ(2u, b.reports.size());
        // The log must not hold "Cannot file" text either.
        EXPECT_EQ(std::string::npos, b.log.text().find("Cannot file"));
    }
}

}  // namespace
