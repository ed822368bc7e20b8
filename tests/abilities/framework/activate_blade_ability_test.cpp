// Abilities that let their player activate a single-blade ability of a
// matching piece: which activations and declines they offer, what the chosen
// activation pays, and that they report no resolution of their own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activate_blade_ability_activated.h"
#include "abilities/framework/activate_blade_ability_triggered.h"
#include "actions/action_activate_ability.h"
#include "actions/action_regular_attack.h"
#include "conditions/piece_name_equals.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/allocation_counter.h"
#include "support/resolution_log.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// The offered or recorded texts a test compares.
typedef std::vector<std::string> texts;

const int activator_blade_combat = ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT;
const int activator_blade_non_combat = ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT;
const int activator_single_blade = ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE;

// Silver's Keeper in B3 carries the activators. Silver's Raider in C3 has
// Mark (a non-combat single-blade ability that marks an enemy creature),
// Cleave (a combat single-blade ability) and three blade abilities of other
// costs; Gold's Bone in C4 has Gnaw, a non-combat single-blade ability.
struct BladeActivatorTest : combat_board {
    // These members initialize in declaration order: the pieces are added before the abilities
    // that take them as owners.
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_B3");
    piece* raider = t.add_piece(&t.silver, "Raider", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C4");
    // Raider's abilities are pushed in this order, which is the order their activations are
    // offered. Rend, Whirl and Sunder have costs other than a single blade.
    test_mark_piece_ability mark{raider, activator_blade_non_combat, activator_single_blade};
    test_activated_ability cleave{raider, activator_blade_combat, activator_single_blade};
    test_activated_ability rend{raider, activator_blade_non_combat, ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_BLADE};
    test_activated_ability whirl{raider, activator_blade_non_combat, ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE};
    test_activated_ability sunder{raider, activator_blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_TRIPLE_BLADE};
    test_activated_ability gnaw{bone, activator_blade_non_combat, activator_single_blade};
    piece_name_equals named_bone{"Bone"};
    piece_name_equals named_raider{"Raider"};
    // Records the pass event and id 1005; the tests compare their texts.
    event_recorder reports{g, {EVENT_ID_PASS_ON_MAY, 1005}};
    resolution_log resolutions{g};
    // The dump taken once setup is committed. Every undo_all must return to it.
    std::string start;

    BladeActivatorTest() {
        // All three pieces are made creatures, so Mark has a creature to act on.
        for (piece* p : {keeper, raider, bone}) p->is_creature = true;
        // The desc values give the offer texts, such as "Activate Raider's ability: Cleave".
        cleave.desc = "Cleave";
        rend.desc = "Rend";
        whirl.desc = "Whirl";
        sunder.desc = "Sunder";
        gnaw.desc = "Gnaw";
        for (activated_ability* a : {static_cast<activated_ability*>(&mark), static_cast<activated_ability*>(&cleave),
                                     static_cast<activated_ability*>(&rend), static_cast<activated_ability*>(&whirl),
                                     static_cast<activated_ability*>(&sunder)})
            raider->activated_abilities.push_back(a);
        bone->activated_abilities.push_back(&gnaw);
        mark.player = cleave.player = rend.player = whirl.player = sunder.player = &t.silver;
        gnaw.player = &t.gold;
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        // The setup is committed before the dump, so an undo to a later frame cannot reach back
        // into it.
        g.commit_frame(nullptr);
        start = dump_state(g);
    }

    // Plays while the only thing to do is to execute the activator itself,
    // then answers the texts of what is offered.
    texts offers_of(ability& activator) {
        // The guard bounds the loop at ten passes, in case the activator keeps being the only
        // legal action.
        for (int guard = 0; guard < 10; ++guard) {
            g.build_legal_actions();
            // Triggered groups are first moved onto the stack.
            if (g.legal_actions.empty() && !g.resolution_stack.empty()) continue;
            // The loop stops at the first real choice, or when nothing is left to do.
            if (g.legal_actions.size() != 1 || g.legal_actions.front() != &activator) break;
            const int frame = g.execute_action(&activator);
            // Records the first frame only when use did not already set one, as in the triggered
            // cases, so undo_all has a frame to return to.
            if (first_frame < 0) first_frame = frame;
        }
        return offered();
    }

    // Activates the ability, unpaid, for Silver and answers what its
    // resolution offers.
    texts use(activated_ability& activator) {
        // Whatever player the ability carried, the activation is made for Silver.
        activator.player = &t.silver;
        action_activate_ability* activation = g.take_pooled<action_activate_ability>();
        activation->init(&t.silver, &t.silver, &activator, 0, false, activation_payer());
        // The activation's frame is recorded, so undo_all returns to the state before the
        // activator was used.
        first_frame = g.execute_action(activation);
        return offers_of(activator);
    }

    void undo_all() {
        // The last moves are committed before the undo, so they are in a frame the undo can take
        // back.
        g.commit_frame(nullptr);
        g.undo_to_frame(first_frame);
        // Reset to -1, so the next offers_of or use records a fresh frame.
        first_frame = -1;
        EXPECT_EQ(start, dump_state(g));
    }

    action_activate_ability* offered_activation(const std::string& text) {
        // Finds an offered action by its exact text. dynamic_cast gives null where the text
        // matches an action that is not an activation.
        for (action* a : g.legal_actions) {
            if (a->to_string() == text) return dynamic_cast<action_activate_ability*>(a);
        }
        return nullptr;
    }
};

const std::string activate_mark = "Activate Raider's ability: Mark";
const std::string activate_cleave = "Activate Raider's ability: Cleave";
const std::string activate_gnaw = "Activate Bone's ability: Gnaw";
const std::string decline_call = "Pass on Keeper's \"may\" ability 'Call'";

TEST_F(BladeActivatorTest, OffersEverySingleBladeAbilityOfTheMatchingPiecesInOrder) {
    struct offer_case {
        const char* name;
        condition_list conditions;
        bool may;
        bool no_combat;
        texts expected;
    } cases[] = {
        {"every piece", {}, false, false, {activate_mark, activate_cleave, activate_gnaw}},
        {"with a decline", {}, true, false, {activate_mark, activate_cleave, activate_gnaw, decline_call}},
        {"no combat abilities", {}, false, true, {activate_mark, activate_gnaw}},
        {"Raider's only", {&named_raider}, true, false, {activate_mark, activate_cleave, decline_call}},
        {"Bone's only", {&named_bone}, false, false, {activate_gnaw}},
        {"no piece is both", {&named_raider, &named_bone}, true, false, {}},
    };
    for (const offer_case& c : cases) {
        SCOPED_TRACE(c.name);
        activate_blade_ability_activated call(keeper, c.conditions, false, c.may, c.no_combat,
                                              ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, "Call", "Activate one.");
        EXPECT_EQ(c.expected, use(call));
        // The activator itself reports no resolution in any case.
        EXPECT_FALSE(resolutions.reported_by(&call));
        undo_all();
    }
}

TEST_F(BladeActivatorTest, KeepsWhatItWasBuiltWith) {
    condition_list conditions{&named_bone};
    // The third to fifth arguments set pay_cost, is_may_ability and dont_allow_combat_abilities in
    // that order, as the checks below show.
    activate_blade_ability_activated call(keeper, conditions, true, false, true, activator_blade_non_combat, activator_single_blade,
                                          "Call", "Activate one.");
    EXPECT_EQ(10036, call.type_id);
    EXPECT_EQ(keeper, call.owner);
    EXPECT_EQ(conditions, call.piece_conditions);
    EXPECT_TRUE(call.pay_cost);
    EXPECT_FALSE(call.is_may_ability);
    EXPECT_TRUE(call.dont_allow_combat_abilities);
    EXPECT_EQ(activator_blade_non_combat, call.activation_type);
    EXPECT_EQ(activator_single_blade, call.activation_cost);
    EXPECT_EQ("Call", call.desc);
    EXPECT_EQ("Activate one.", call.desc_long);

    condition_list triggers{&named_raider};
    // After the trigger event and its conditions, the same three flags follow in the same order.
    // queue_on_trigger is true though it is not passed in.
    activate_blade_ability_triggered rally(keeper, conditions, EVENT_ID_COMBAT_STARTED, triggers, false, true, false,
                                           "Rally", "At a strike, activate one.");
    EXPECT_EQ(10037, rally.type_id);
    EXPECT_EQ(conditions, rally.piece_conditions);
    EXPECT_EQ(EVENT_ID_COMBAT_STARTED, rally.trigger_event);
    EXPECT_EQ(triggers, rally.trigger_conditions);
    EXPECT_FALSE(rally.pay_cost);
    EXPECT_TRUE(rally.is_may_ability);
    EXPECT_FALSE(rally.dont_allow_combat_abilities);
    EXPECT_TRUE(rally.queue_on_trigger);
    EXPECT_EQ("Rally", rally.desc);
    EXPECT_EQ("At a strike, activate one.", rally.desc_long);
}

TEST_F(BladeActivatorTest, TheChosenBladeAbilityResolvesForItsPiecesControllerAndAloneReports) {
    activate_blade_ability_activated call(keeper, {}, false, true, false, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0,
                                          "Call", "Activate one.");
    use(call);
    // Silver chooses; Gnaw would act for Gold, whose piece carries it.
    action_activate_ability* gnawing = offered_activation(activate_gnaw);
    ASSERT_NE(nullptr, gnawing);
    // Silver makes the choice, but the ability acts for Gold, whose piece carries Gnaw. The
    // activation has no parent and pays nothing because the activator is unpaid.
    EXPECT_EQ(&t.silver, gnawing->player);
    EXPECT_EQ(&t.gold, gnawing->activating_player);
    EXPECT_EQ(nullptr, gnawing->parent);
    EXPECT_FALSE(gnawing->pay_cost);
    EXPECT_TRUE(resolutions.lines.empty());

    // Mark is activated, chooses Bone and marks it: its report is the only one.
    play({activate_mark});
    // Mark's effect shows as Silver's single conquest point, and its own line is the only
    // resolution.
    EXPECT_EQ(1, g.bonus_conquest[0]);
    EXPECT_EQ(texts({"Mark:19001:1"}), resolutions.lines);
    EXPECT_TRUE(g.resolution_stack.empty());
    undo_all();
    resolutions.clear();

    // The decline ends the matter: nobody is told but the event's listeners.
    use(call);
    play({decline_call});
    // The pass reaches only the recorder's event listeners, and nothing is resolved.
    EXPECT_EQ(texts({"Silver passed on Keeper's 'may' ability Call"}), reports.texts());
    EXPECT_TRUE(resolutions.lines.empty());
    EXPECT_TRUE(g.resolution_stack.empty());
    undo_all();
}

TEST_F(BladeActivatorTest, APaidActivationWithoutAnAttackPaysNothingAndDoesNotResolve) {
    activate_blade_ability_activated call(keeper, {}, true, false, false, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0,
                                          "Call", "Activate one.");
    use(call);
    ASSERT_NE(nullptr, offered_activation(activate_mark));
    // A paid activator makes its offered activations paid too.
    EXPECT_TRUE(offered_activation(activate_mark)->pay_cost);
    play({activate_mark});
    // With no attack to pay a blade from, Mark is activated but never resolved: it is not recorded
    // as used and it is never asked to resolve.
    EXPECT_EQ(texts({"Raider's ability 'Mark' activated but did not resolve"}), reports.texts());
    EXPECT_FALSE(g.was_ability_used(&mark));
    EXPECT_EQ(0, mark.resolve_calls);
    EXPECT_TRUE(resolutions.lines.empty());
    EXPECT_TRUE(g.resolution_stack.empty());
    undo_all();
}

TEST_F(BladeActivatorTest, ATriggeredPaidActivationNeedsAnAttackWithABladeLeft) {
    action_regular_attack* attack = g.take_pooled<action_regular_attack>();
    // The attack is initialized but not made the current battle here. Only the in-combat cases set
    // it, through the journal.
    attack->init(&t.silver, &t.silver, c3, c3, 3, {raider}, {});
    g.commit_frame(nullptr);
    // The baseline is taken again after the attack was set up, so the undo in each case is
    // compared against that.
    start = dump_state(g);
    struct trigger_case {
        const char* name;
        bool pay;
        bool in_combat;
        int blades;
        texts expected;
    } cases[] = {
        {"paid, no attack", true, false, 0, {}},
        {"paid, no blade left", true, true, 0, {}},
        {"paid, a blade left", true, true, 1, {activate_mark, activate_cleave, activate_gnaw}},
        {"unpaid, no attack", false, false, 0, {activate_mark, activate_cleave, activate_gnaw}},
    };
    for (const trigger_case& c : cases) {
        SCOPED_TRACE(c.name);
        activate_blade_ability_triggered rally(keeper, {}, EVENT_ID_COMBAT_STARTED, {}, c.pay, false, false,
                                               "Rally", "At a strike, activate one.");
        rally.player = &t.silver;
        rally.bind(&g, g.all_pieces);
        keeper->triggered_abilities.push_back(&rally);
        // The frame is taken before the journaled battle and blade changes, so the undo below
        // removes them again.
        first_frame = g.commit_frame(nullptr);
        if (c.in_combat) g.journal_set_ptr(reinterpret_cast<void**>(&g.current_battle), attack);
        g.journal_set_int(&attack->blades_left, c.blades);
        event_entity::notify_event(EVENT_ID_COMBAT_STARTED, &g, nullptr);
        g.commit_frame(nullptr);
        EXPECT_EQ(c.expected, offers_of(rally));
        if (c.pay && !c.expected.empty()) {
            // The chosen activation pays its blade from the running attack
            // and is recorded; Mark resolves.
            play({activate_mark});
            // Paying Mark's blade takes the attack from 1 blade to 0.
            EXPECT_EQ(0, attack->blades_left);
            EXPECT_TRUE(g.was_ability_used(&mark));
            EXPECT_EQ(1, g.bonus_conquest[0]);
        }
        EXPECT_FALSE(resolutions.reported_by(&rally));
        g.commit_frame(nullptr);
        g.undo_to_frame(first_frame);
        first_frame = -1;
        EXPECT_EQ(start, dump_state(g));
        // Cleared after the undo because rally is local to the loop and would otherwise dangle
        // from Keeper.
        keeper->triggered_abilities.clear();
        resolutions.clear();
    }
}

TEST_F(BladeActivatorTest, AValidTargetIsAUsableNonCombatSingleBladeAbilityWhoseConditionsHold) {
    fixed_situation fails{false};
    struct target_case {
        const char* name;
        condition_list conditions;
        bool mark_fails;
        const char* raider_zone;
        bool expected;
    } cases[] = {
        {"Mark or Gnaw", {}, false, "ZONE_C3", true},
        {"Gnaw", {&named_bone}, false, "ZONE_C3", true},
        {"Mark", {&named_raider}, false, "ZONE_C3", true},
        {"Cleave never counts", {&named_raider}, true, "ZONE_C3", false},
        {"Mark unusable off the board", {&named_raider}, false, "ZONE_SILVER_RESERVES", false},
        {"no matching piece", {&named_raider, &named_bone}, false, "ZONE_C3", false},
    };
    for (const target_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mark's conditions are reset in every case, so a failing condition set in one case cannot
        // carry over to the next.
        mark.conditions.clear();
        if (c.mark_fails) mark.conditions.push_back(&fails);
        zone* wanted = g.get_zone_by_name(c.raider_zone);
        if (raider->zone != wanted) g.move_piece(raider, raider->zone, wanted, false, nullptr);
        activate_blade_ability_activated call(keeper, c.conditions, false, false, false,
                                              ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, "Call", "");
        EXPECT_EQ(c.expected, call.has_valid_target(&g));
    }
}

// A search uses both forms over and over, taking the first or the last
// alternative each time, and takes each use back: once warm, a use
// allocates nothing and undoes exactly. The triggered form pays its blade
// from a running attack.
TEST_F(BladeActivatorTest, AWarmUseInASearchAllocatesNothingAndUndoesExactly) {
    action_regular_attack* attack = g.take_pooled<action_regular_attack>();
    attack->init(&t.silver, &t.silver, c3, c3, 3, {raider}, {});
    // Both the battle and its 2 blades are set through the journal, so a search undo keeps them as
    // part of the baseline state.
    g.journal_set_ptr(reinterpret_cast<void**>(&g.current_battle), attack);
    g.journal_set_int(&attack->blades_left, 2);
    activate_blade_ability_activated call(keeper, {}, false, true, false, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0,
                                          "Call", "");
    // The triggered form is paid, so each of its uses pays a blade from this attack.
    activate_blade_ability_triggered rally(keeper, {}, EVENT_ID_COMBAT_STARTED, {}, true, true, false, "Rally", "");
    call.player = rally.player = &t.silver;
    rally.bind(&g, g.all_pieces);
    keeper->triggered_abilities.push_back(&rally);
    // Logging is turned off before the baseline and the rounds, so the resolution log is not
    // written during the search.
    resolutions.writing = false;
    begin_searching(g, t.silver);
    const std::string before = dump_state(g);

    auto use_call = [&](game_state& game) {
        action_activate_ability* activation = game.take_pooled<action_activate_ability>();
        activation->init(&t.silver, &t.silver, &call, 0, false, activation_payer());
        return game.execute_action(activation);
    };
    auto trigger_rally = [&](game_state& game) {
        event_entity::notify_event(EVENT_ID_COMBAT_STARTED, &game, nullptr);
        return game.commit_frame(nullptr);
    };
    int played = 0;
    auto round = [&] {
        // Each round runs four search steps: both forms, each taking first the first and then the
        // last alternative.
        for (bool take_last : {false, true}) {
            played += search_step(g, use_call, take_last);
            played += search_step(g, trigger_rally, take_last);
        }
    };
    for (int warm = 0; warm < 20; ++warm) round();
    EXPECT_EQ(before, dump_state(g));
    // Each activation of Mark chooses and marks; each decline ends at once.
    EXPECT_GE(played, 20 * 6);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    start_counting_allocations();
    for (int n = 0; n < 10; ++n) round();
    // Ten more rounds once warm must allocate nothing at all.
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(g));
    // rally is a local of the test, so it is taken off Keeper before the test ends.
    keeper->triggered_abilities.clear();
}

}  // namespace
