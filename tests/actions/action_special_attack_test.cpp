/*
 * Tests the special attack action, which runs an ability's attack outside any strike as a series
 * of numbered states, each reached by one call to execute. The fixture builds Silver's Ash and
 * Gold's Bone, makes Silver human so each roll shows the faces in typed, and keeps one attack that
 * is committed at state 1. Some tests drive that attack through the game loop and then undo it.
 * Others set a state and fields by hand and call execute directly to test one step. A last test
 * checks how an ability's owner and activation type become damage-source bits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_damage_source_flags.h"
#include "actions/action_assign_attack_damage.h"
#include "actions/action_special_attack.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// Silver's Ash, through one of its abilities, attacks Gold's Bone in D4,
// outside any strike. Silver types the faces of each roll.
struct SpecialAttackTest : combat_board {
    // The cell every fixture attack targets; make always passes c3 as the source cell.
    zone* d4 = g.get_zone_by_name("ZONE_D4");
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_D4");
    // Ash owns this ability and is a creature with a spawn activation, so the last test's rules
    // give its attacks the DAMAGE_TYPE_CREATURE bit.
    test_activated_ability ability{ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                   ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS};
    // Only these ids are recorded, in the order they are raised. ids() and texts() read that
    // order, so a test can index into it.
    event_recorder events{g,
                          {EVENT_ID_INFO, EVENT_ID_DECLARED_ATTACKERS, EVENT_ID_ATTACK_DICE_ROLLED,
                           EVENT_ID_ATTACK_DICE_CALCULATED, EVENT_ID_DAMAGE_ASSIGNED, 2008, EVENT_ID_COMBAT_STARTED,
                           EVENT_ID_COMBAT_ENDED}};
    // The dice hook reads this member at each roll, not when the hook is installed, so a test can
    // change it before anything is rolled.
    std::string typed = "2M";
    action_special_attack* attack = nullptr;

    SpecialAttackTest() {
        ash->is_creature = true;
        bone->is_creature = true;
        bone->defense = 3;
        bone->life = 4;
        start_play();
        // A human Silver makes rolls take their faces from type_dice instead of from the random
        // dice.
        t.silver.is_human = true;
        type_dice([this] { return typed; });
        attack = make("Firebolt", {ash}, {bone}, 2);
        // Committing after make puts the attack's initial fields into the base frame, so undoing a
        // later execution returns to them rather than to no attack.
        g.commit_frame(nullptr);
    }
    action_special_attack* make(const std::string& label, const std::vector<piece*>& attackers,
                                const std::vector<piece*>& defenders, int dice) {
        // The action comes from the game's pool, so the game owns it and the test never frees it.
        action_special_attack* a = g.take_pooled<action_special_attack>();
        a->init(label, &ability, &t.silver, &t.silver, c3, d4, dice, attackers, defenders);
        return a;
    }

    std::vector<int> ids() const { return events.ids(); }
};

// The label and the number of attackers decide the text. One attacker with no label gives
// "<name>'s attack", one attacker with a label gives "<name>: <label>", and several attackers give
// the label alone, which may be empty. Only an empty attacker list turns SPECIAL_ATTACK into
// SPECIAL_ATTACK_PLAYER. The creature bit comes from Ash, the ability's owner, in every case.
TEST_F(SpecialAttackTest, InitSetsTheSourceBitsAndTheText) {
    struct text_case {
        const char* label;
        std::vector<piece*> attackers;
        const char* expected;
        int expected_flags;
    };
    piece* crow = t.add_piece(&t.silver, "Crow", "ZONE_C3");
    const int creature = DAMAGE_TYPE_CREATURE;
    for (const text_case& c : std::vector<text_case>{
             {"", {ash}, "Ash's attack", DAMAGE_TYPE_SPECIAL_ATTACK | creature},
             {"Firebolt", {ash}, "Ash: Firebolt", DAMAGE_TYPE_SPECIAL_ATTACK | creature},
             {"", {ash, crow}, "", DAMAGE_TYPE_SPECIAL_ATTACK | creature},
             {"Volley", {ash, crow}, "Volley", DAMAGE_TYPE_SPECIAL_ATTACK | creature},
             {"Curse", {}, "Curse", DAMAGE_TYPE_SPECIAL_ATTACK_PLAYER | creature},
         }) {
        // There are no defenders and only one die, because text and flags do not depend on them.
        action_special_attack* a = make(c.label, c.attackers, {}, 1);
        EXPECT_EQ(c.expected, a->text) << c.label;
        EXPECT_EQ(c.expected_flags, a->damage_source_flags) << c.label;
        EXPECT_EQ(ATTACK_TYPE_SPECIAL, a->attack_type);
        EXPECT_EQ(1, a->state);
        EXPECT_FALSE(a->declared);
        EXPECT_TRUE(a->counts_as_attack);
    }
}

TEST_F(SpecialAttackTest, AttackRunsItsStatesWithItsEventsInOrder) {
    // At state 1 the text joins the attack's text, the target cell and the defender names.
    EXPECT_EQ("Ash: Firebolt: Attack in D4 against Bone", attack->to_string());
    // The returned frame is the point the undo at the end goes back to.
    const int frame = g.execute_action(attack);
    // The first pass only tells of the attackers; the attack runs again.
    EXPECT_TRUE(attack->declared);
    EXPECT_EQ(1, attack->state);
    // Each step builds the legal actions and runs the first one, until nothing is left to resolve
    // or nothing is offered. The bound of 10 ends the loop if the stack never empties.
    for (int i = 0; i < 10 && !g.resolution_stack.empty(); ++i) {
        g.build_legal_actions();
        if (g.legal_actions.empty()) break;
        g.execute_action(g.legal_actions.front());
    }
    // The faces were typed, so dice_text holds exactly the fixture's "2M".
    EXPECT_EQ("2M", attack->dice_text);
    // Bone took 2 damage and damage_left is 0, so every point of damage was assigned.
    EXPECT_EQ(2, g.get_damage(bone));
    EXPECT_EQ(0, attack->damage_left);
    // The count is told before the dice are rolled, as in a strike.
    EXPECT_EQ((std::vector<int>{EVENT_ID_DECLARED_ATTACKERS, EVENT_ID_ATTACK_DICE_CALCULATED,
                                EVENT_ID_ATTACK_DICE_ROLLED, EVENT_ID_INFO, EVENT_ID_INFO, EVENT_ID_DAMAGE_ASSIGNED,
                                EVENT_ID_INFO, 2008, EVENT_ID_INFO}),
              ids());
    // texts[1] belongs to the dice-calculated event, texts[3] to the first INFO after the roll,
    // and texts[4] to the second INFO.
    std::vector<std::string> texts = events.texts();
    EXPECT_EQ("Ash: Firebolt starting in [D4]: number of attack dice 2", texts[1]);
    EXPECT_EQ("Rolled 2 attack dice, results 2M", texts[3]);
    EXPECT_EQ("Assigning Ash: Firebolt damage, 2 left to assign", texts[4]);
    EXPECT_EQ("Attack has ended", texts.back());
    EXPECT_EQ(nullptr, g.current_battle);
    // Damage outside combat is handled afterwards.
    EXPECT_TRUE(g.damage_outside_combat_pending);

    // Undo restores declared, the dice text and Bone's damage together.
    g.undo_to_frame(frame);
    EXPECT_FALSE(attack->declared);
    EXPECT_EQ("", attack->dice_text);
    EXPECT_EQ(0, g.get_damage(bone));
}

TEST_F(SpecialAttackTest, DiceCountFromTheHooksDecidesRollAndCount) {
    struct dice_case {
        int dice;
        bool counts_as_attack;
        const char* count_text;
    };
    // With zero dice, counts_as_attack turns false. With a negative count of -2 it stays true, and
    // -2 is reported as it stands.
    for (const dice_case& c : {dice_case{0, false, "Ash: Firebolt starting in [D4]: number of attack dice 0"},
                               dice_case{-2, true, "Ash: Firebolt starting in [D4]: number of attack dice -2"}}) {
        action_special_attack* a = make("Firebolt", {ash}, {bone}, c.dice);
        // Setting declared skips the pass that only tells of the attackers.
        a->declared = true;
        events.clear();
        action_group_list out;
        // One execute reports the count. No dice are rolled, since dice_text stays empty, and the
        // attack moves straight to state 3.
        EXPECT_TRUE(a->execute(&g, out));
        EXPECT_EQ("", a->dice_text);
        EXPECT_EQ(3, a->state);
        EXPECT_EQ("Ash: Firebolt: Calculating damage from dice roll D4", a->to_string());
        // The damage step then returns false: the attack ends without offering anything.
        EXPECT_FALSE(a->execute(&g, out));
        EXPECT_EQ(c.counts_as_attack, a->counts_as_attack) << c.dice;
        // The end is told to listeners (2008), then reported.
        EXPECT_EQ((std::vector<std::string>{c.count_text, "", "Attack has ended"}), events.texts());
    }
}

TEST_F(SpecialAttackTest, DamageHookSeesChangedFacesButBaseComesFromTheRoll) {
    // Replaces every face with 'M' and keeps the count, then returns true.
    text_attack_hook blank_out = [](std::string& faces, game_state*, action_attack*) {
        faces = std::string(faces.size(), 'M');
        return true;
    };
    std::string seen;
    // Records the faces it was handed and adds 1 to the damage.
    int_dice_damage_hook plus_one = [&seen](int* damage, game_state*, int, const std::string& faces, action_attack*) {
        seen = faces;
        *damage += 1;
        return true;
    };
    g.attack_dice_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&blank_out);
    g.dice_damage_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&plus_one);
    // Jumping to state 3 with faces already set skips the roll.
    attack->state = 3;
    attack->dice_text = "23";
    action_group_list out;
    EXPECT_TRUE(attack->execute(&g, out));
    EXPECT_EQ("MM", seen);
    // The result is one more than the base, and the base comes from "23" as rolled, not from the
    // "MM" the damage hook saw.
    EXPECT_EQ(6, attack->damage_left);
    EXPECT_EQ(6, attack->state);
    // The layers hold pointers to the local hooks, so they are cleared before those locals go out
    // of scope.
    g.attack_dice_modifiers.layers[HOOK_LAYER_MODIFY].clear();
    g.dice_damage_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

TEST_F(SpecialAttackTest, DamageWithNoPieceToTakeItEndsTheAttack) {
    // A special attack with no defenders places its damage in the target
    // cell; nobody of the other side stands in B2.
    action_special_attack* a = make("Firebolt", {ash}, {}, 1);
    // No piece of Gold stands in B2, so nothing can take the damage.
    a->target_cell = g.get_zone_by_name("ZONE_B2");
    a->state = 6;
    a->damage_left = 2;
    events.clear();
    action_group_list out;
    // With 2 damage left and no eligible piece, the step ends the attack instead of offering a
    // choice. The message names the source cell C3.
    EXPECT_FALSE(a->execute(&g, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ((std::vector<std::string>{"[C3]: No more pieces eligible to assign damage to", "", "Attack has ended"}),
              events.texts());
    // These states have no text at all.
    for (int s : {0, 4, 5, 7, 8, 9}) {
        a->state = s;
        EXPECT_EQ("", a->to_string());
    }
    // The rolling state's text names the target cell, which is now B2.
    a->state = 2;
    EXPECT_EQ("Ash: Firebolt: Rolling attack dice in B2", a->to_string());
}

// equals checks text and state, but not the dice count (5 against 2 still matches). Each defender
// of the receiver needs a defender of the same name in the argument, so {Bone} matches {Bone,
// Crow}, but {Bone, Crow} does not match {Bone}.
TEST_F(SpecialAttackTest, EqualityComparesDefendersByNameOneWay) {
    piece* other_bone = t.add_piece(&t.gold, "Bone", "ZONE_E5");
    piece* crow = t.add_piece(&t.gold, "Crow", "ZONE_D4");
    action_special_attack* same_names = make("Firebolt", {ash}, {other_bone}, 5);
    action_special_attack* more_defenders = make("Firebolt", {ash}, {other_bone, crow}, 2);
    action_special_attack* other_text = make("Icebolt", {ash}, {bone}, 2);
    EXPECT_TRUE(attack->equals(*same_names));
    EXPECT_TRUE(attack->equals(*more_defenders));
    EXPECT_FALSE(more_defenders->equals(*attack));
    EXPECT_FALSE(attack->equals(*other_text));
    same_names->state = 3;
    EXPECT_FALSE(attack->equals(*same_names));
}

TEST(AbilityDamageSourceFlags, BitsFollowTheOwnerAndTheActivation) {
    // One owner is reused, and its flags are reset for each case.
    piece owner("Owner");
    struct flag_case {
        bool creature;
        bool location;
        int activation_type;
        int expected;
    };
    // Creature and location bits follow the owner. A blade activation adds BLADE, which is the
    // only bit when the owner is neither a creature nor a location.
    for (const flag_case& c : std::vector<flag_case>{
             {true, false, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, DAMAGE_TYPE_CREATURE},
             {false, true, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, DAMAGE_TYPE_LOCATION},
             {true, true, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, DAMAGE_TYPE_CREATURE | DAMAGE_TYPE_LOCATION},
             {true, false, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, DAMAGE_TYPE_CREATURE | DAMAGE_TYPE_BLADE},
             {false, false, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT, DAMAGE_TYPE_BLADE},
         }) {
        owner.is_creature = c.creature;
        owner.is_location = c.location;
        test_activated_ability a(&owner, c.activation_type, ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS);
        EXPECT_EQ(c.expected, ability_damage_source_flags(&a));
    }
    owner.is_creature = true;
    // A static ability gets only its owner's bits, and a null ability gives 0.
    test_static_ability passive(&owner);
    EXPECT_EQ(DAMAGE_TYPE_CREATURE, ability_damage_source_flags(&passive));
    EXPECT_EQ(0, ability_damage_source_flags(nullptr));
}

}  // namespace
