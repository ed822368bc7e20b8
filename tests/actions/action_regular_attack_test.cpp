/*
 * Tests action_regular_attack with Silver's Ash and Gold's Bone both in C3 and dice faces typed in
 * as a string. One test runs the whole attack through the game's legal-action loop. The others
 * force the attack into a single state with set_up and call execute once through step. Each check
 * covers what that state offered in the action_group_list, which state comes next, and the info
 * texts recorded. Undo is checked by comparing dump_state before a change and after undo_to_frame
 * or undo_open_changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_activate_ability.h"
#include "actions/action_assign_attack_damage.h"
#include "actions/action_regular_attack.h"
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

// A strike by Silver's Ash (power 3) on Gold's Bone in C3. Silver is a
// person who types the faces of each roll, so the dice are known.
struct RegularAttackTest : combat_board {
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");
    event_recorder info{g, {EVENT_ID_INFO}};
    // The faces for each roll: "2B1" is read as 2 damage, one blade and 1 damage, so the count
    // gives 1 blade and 3 damage.
    std::string typed = "2B1";
    action_regular_attack* attack = nullptr;

    RegularAttackTest() {
        ash->power = 3;
        bone->defense = 2;
        bone->life = 3;
        start_play();
        t.silver.is_human = true;
        // The callback returns the current value of typed at each roll, so changing typed before a
        // roll changes the faces.
        type_dice([this] { return typed; });
        attack = silver_strike(ash);
        // Commits the set-up as its own frame, so later undo calls stop at this board instead of
        // removing the pieces or the attack.
        g.commit_frame(nullptr);
    }
    // Runs the attack at its current state once, directly, and hands back
    // what it offered.
    bool step(action_group_list& out) { return attack->execute(&g, out); }

    // Puts the attack at the state with the counters given, as earlier
    // states would have left them.
    void set_up(int state, int dice, const std::string& faces, int blades, int damage) {
        // Plain assignments rather than the add_* calls, so any counter can be preset exactly,
        // even below zero, while add_blades and add_attack_dice floor at 0.
        attack->state = state;
        attack->num_attack_dice = dice;
        attack->dice_text = faces;
        attack->blades_left = blades;
        attack->damage_left = damage;
    }
};

TEST_F(RegularAttackTest, PlainAttackRunsItsStatesInOrderWithItsTexts) {
    // The attack is executed from the resolution stack like any action; the
    // first choice offered is always taken.
    std::vector<int> states{attack->state};
    // The loop then always takes the front offer and records the attack's state each time the
    // attack itself is offered; the 20-step cap stops a loop that never reaches marking.
    g.execute_action(attack);
    for (int i = 0; i < 20; ++i) {
        g.build_legal_actions();
        if (g.legal_actions.empty()) break;
        action* next = g.legal_actions.front();
        if (next == attack) {
            states.push_back(attack->state);
            if (attack->state == action_attack::STATE_MARK_DISRUPTED_DESTROYED) break;
        }
        g.execute_action(next);
    }
    // 1 counts, 2 rolls, 4 finds no shield and counts at once, 5 finds no
    // blade ability, 6 offers the damage; then the marking state is reached.
    EXPECT_EQ((std::vector<int>{1, 2, 4, 5, 6, 7}), states);
    // Three dice for Ash's power of 3; the hook test below takes 5 from this same base and gets
    // -2.
    EXPECT_EQ(3, attack->num_attack_dice);
    EXPECT_EQ("2B1", attack->dice_text);
    // The rolled blade stays, since state 5 finds no blade ability to spend it on.
    EXPECT_EQ(1, attack->blades_left);
    // All 3 damage went to Bone, the only defender in C3, so nothing is left to assign.
    EXPECT_EQ(0, attack->damage_left);
    EXPECT_EQ(3, g.get_damage(bone));
    EXPECT_EQ((std::vector<piece*>{bone}), attack->damaged_pieces);

    EXPECT_EQ((std::vector<std::string>{
                  "[C3]: Number of attack dice calculated 3",
                  "Rolled 3 attack dice, results 2B1",
                  "[C3]: Final counts for attack: blade(s) 1, damage 3",
                  "[C3]: Assigning blade(s), 1 remain(s) to be assigned",
                  "[C3]: Assigning combat damage, 3 left to assign",
                  "Assigned 3 damage to Bone [total 3]",
              }),
              info.texts());
    // Only the first and third info entries are checked for their reported ids: the dice count and
    // the final count from the roll.
    EXPECT_EQ(EVENT_ID_ATTACK_DICE_CALCULATED, event_recorder::reported_id(info.heard[0]));
    EXPECT_EQ(EVENT_ID_DONE_CALCULATIONS_FROM_ROLL, event_recorder::reported_id(info.heard[2]));
}

TEST_F(RegularAttackTest, DiceCountPassesThroughTheHooksUnclamped) {
    // Takes 5 from the dice count and returns true; it runs in the modify layer of the dice-count
    // hooks.
    int_attack_hook minus_five = [](int* value, game_state*, action_attack*) {
        *value -= 5;
        return true;
    };
    g.num_attack_dice_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&minus_five);
    action_group_list out;
    EXPECT_TRUE(step(out));
    // 3 - 5 = -2 is kept as it is rather than raised to 0.
    EXPECT_EQ(-2, attack->num_attack_dice);
    EXPECT_EQ(action_attack::STATE_ROLL_DICE, attack->state);
    // No dice: no roll, straight to the count.
    EXPECT_TRUE(step(out));
    // With no positive dice count nothing is rolled, so dice_text stays empty and the count comes
    // next.
    EXPECT_EQ("", attack->dice_text);
    EXPECT_EQ(action_attack::STATE_COUNT_RESULTS, attack->state);
    // Removes the pointer before the local hook goes out of scope, so the layer never holds a
    // dangling pointer.
    g.num_attack_dice_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

// The count of state 3, from the faces and what effects added before.
struct count_case {
    const char* name;
    int dice;
    const char* faces;
    // Blades already on the attack from earlier effects; the blades on the faces are added to
    // these.
    int blades_before;
    int expected_blades;
    int expected_damage;
    int expected_state;  // 0: the attack has ended
    // False only in the zero-dice case; a negative count still counts as an attack.
    bool counts_as_attack;
};

class CountResultsTest : public RegularAttackTest, public ::testing::WithParamInterface<count_case> {};

TEST_P(CountResultsTest, FacesBecomeBladesAndDamage) {
    const count_case& c = GetParam();
    // Damage starts at 0, so the expected damage comes from the faces alone.
    set_up(action_attack::STATE_COUNT_RESULTS, c.dice, c.faces, c.blades_before, 0);
    action_group_list out;
    bool more = step(out);
    EXPECT_EQ(c.expected_blades, attack->blades_left);
    EXPECT_EQ(c.expected_damage, attack->damage_left);
    EXPECT_EQ(c.counts_as_attack, attack->counts_as_attack);
    // Counting alone never offers a choice.
    EXPECT_TRUE(out.empty());
    std::string count_text = "[C3]: Final counts for attack: blade(s) " + std::to_string(c.expected_blades) +
                             ", damage " + std::to_string(c.expected_damage);
    ASSERT_FALSE(info.heard.empty());
    EXPECT_EQ(count_text, info.heard.front().text);
    // An attack with nothing to assign returns false, clears current_battle and reports the
    // combat's end last.
    if (c.expected_state == 0) {
        EXPECT_FALSE(more);
        EXPECT_EQ(nullptr, g.current_battle);
        EXPECT_EQ("Combat has ended", info.heard.back().text);
        EXPECT_EQ(EVENT_ID_COMBAT_ENDED, event_recorder::reported_id(info.heard.back()));
    } else {
        EXPECT_TRUE(more);
        EXPECT_EQ(c.expected_state, attack->state);
        EXPECT_EQ(attack, g.current_battle);
    }
}

// Worked cases: "33B" gives 3+3 = 6 damage and 1 blade; "11M" gives 2 damage and no blade, so it
// goes straight to damage; "BB" with 1 blade before gives 3 blades; blanks only, no dice or -1
// dice leave nothing and end the combat.
INSTANTIATE_TEST_SUITE_P(
    Faces, CountResultsTest,
    ::testing::Values(count_case{"TwoOneAndBlade", 3, "2B1", 0, 1, 3, action_attack::STATE_ASSIGN_BLADES, true},
                      count_case{"TwoThreesAndBlade", 3, "33B", 0, 1, 6, action_attack::STATE_ASSIGN_BLADES, true},
                      count_case{"OnesAndBlank", 3, "11M", 0, 0, 2, action_attack::STATE_ASSIGN_DAMAGE, true},
                      count_case{"BladesAddedBefore", 2, "11", 2, 2, 2, action_attack::STATE_ASSIGN_BLADES, true},
                      count_case{"BladesOnly", 2, "BB", 1, 3, 0, action_attack::STATE_ASSIGN_BLADES, true},
                      count_case{"BlanksOnly", 2, "Mm", 0, 0, 0, 0, true},
                      count_case{"NoDice", 0, "", 0, 0, 0, 0, false},
                      count_case{"NegativeDice", -1, "", 0, 0, 0, 0, true}),
    [](const ::testing::TestParamInfo<count_case>& info) { return std::string(info.param.name); });

// Damage preset to -4 leaves a negative total after the count, which ends up as 0; the rolled
// blade still leads on to the blade state.
TEST_F(RegularAttackTest, NegativeDamageAfterTheHooksIsCountedAsNone) {
    set_up(action_attack::STATE_COUNT_RESULTS, 3, "2B1", 0, -4);
    action_group_list out;
    EXPECT_TRUE(step(out));
    EXPECT_EQ(0, attack->damage_left);
    EXPECT_EQ(action_attack::STATE_ASSIGN_BLADES, attack->state);
}

TEST_F(RegularAttackTest, ShieldIsOfferedOnlyWhenTheRollsDamageBeatsTheDiceCount) {
    // A shield ability on Bone, controlled by Gold as the defender.
    test_activated_ability shield(bone, ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD,
                                  ACTIVATED_ABILITY_ACTIVATION_COST_SHIELD);
    shield.player = &t.gold;
    bone->activated_abilities.push_back(&shield);

    // Damage 3 is not greater than 3 dice: no shield, the count runs now.
    set_up(action_attack::STATE_ASSIGN_SHIELD, 3, "2B1", 0, 0);
    action_group_list out;
    EXPECT_TRUE(step(out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(action_attack::STATE_ASSIGN_BLADES, attack->state);
    // The count ran in the same execution: 3 damage from "2B1".
    EXPECT_EQ(3, attack->damage_left);

    // Damage 6 beats 3 dice: Gold must take the shield; the count waits.
    set_up(action_attack::STATE_ASSIGN_SHIELD, 3, "33B", 0, 0);
    info.clear();
    EXPECT_TRUE(step(out));
    ASSERT_EQ(1u, out.size());
    ASSERT_EQ(1u, out[0]->size());
    action_activate_ability* offered = dynamic_cast<action_activate_ability*>(out[0]->front());
    ASSERT_NE(nullptr, offered);
    EXPECT_EQ(&shield, offered->ability);
    EXPECT_EQ(&t.gold, offered->player);
    EXPECT_EQ(&t.gold, offered->activating_player);
    EXPECT_TRUE(offered->pay_cost);
    // The offer's payer points back at this attack, and the attack steps back to the count so it
    // runs after the shield resolves.
    EXPECT_EQ(static_cast<action_attack*>(attack), offered->payer.attack());
    EXPECT_EQ(action_attack::STATE_COUNT_RESULTS, attack->state);
    EXPECT_EQ(0, attack->damage_left);
    EXPECT_EQ((std::vector<std::string>{"[C3]: Assigning triggered shield"}), info.texts());

    // Without a usable shield the count runs in the same execution.
    bone->activated_abilities.clear();
    set_up(action_attack::STATE_ASSIGN_SHIELD, 3, "33B", 0, 0);
    action_group_list none;
    // A throwaway list: with no shield the count runs at once and yields 6 damage.
    EXPECT_TRUE(step(none));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(6, attack->damage_left);
}

TEST_F(RegularAttackTest, BladesAreSpentOnBladeAbilitiesTheyCanPayFor) {
    // Three blade abilities on Ash costing a multiblade, a single blade and a double blade; the
    // attack holds 2 blades and 1 damage.
    test_activated_ability multi(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT,
                                 ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE);
    test_activated_ability single(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT,
                                  ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    test_activated_ability twin(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT,
                                ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_BLADE);
    multi.desc = "Multi";
    single.desc = "Single";
    twin.desc = "Twin";
    for (test_activated_ability* a : {&multi, &single, &twin}) {
        a->player = &t.silver;
        ash->activated_abilities.push_back(a);
    }
    set_up(action_attack::STATE_ASSIGN_BLADES, 3, "BB1", 2, 1);

    // Lists the descriptions of the abilities in the last group offered.
    auto offered_descs = [](const action_group_list& out) {
        std::vector<std::string> descs;
        for (action* a : *out.back()) descs.push_back(static_cast<action_activate_ability*>(a)->ability->desc);
        return descs;
    };
    // Executes the chosen offer directly with a throwaway list; the test fails if no offer has
    // that description.
    auto activate = [&](const action_group_list& out, const std::string& desc) {
        for (action* a : *out.back()) {
            if (static_cast<action_activate_ability*>(a)->ability->desc == desc) {
                action_group_list follow;
                a->execute(&g, follow);
                return;
            }
        }
        FAIL() << desc << " not offered";
    };

    action_group_list out;
    EXPECT_TRUE(step(out));
    EXPECT_EQ(action_attack::STATE_ASSIGN_BLADES, attack->state);
    EXPECT_EQ((std::vector<std::string>{"Multi", "Single", "Twin"}), offered_descs(out));
    EXPECT_EQ("[C3]: Assigning blade(s), 2 remain(s) to be assigned", info.texts().front());

    // The multiblade is never used up; the double blade needs two blades.
    activate(out, "Multi");
    // Multi cost one blade: 2 → 1.
    EXPECT_EQ(1, attack->blades_left);
    out.clear();
    EXPECT_TRUE(step(out));
    // With one blade left, Twin's double blade can no longer be paid, so it is not offered.
    EXPECT_EQ((std::vector<std::string>{"Multi", "Single"}), offered_descs(out));

    // The single blade is used up once paid for.
    activate(out, "Single");
    EXPECT_EQ(0, attack->blades_left);
    // Paying marks Single as used, while Multi stays unused.
    EXPECT_TRUE(g.was_ability_used(&single));
    EXPECT_FALSE(g.was_ability_used(&multi));

    // No blades left: on to the damage.
    out.clear();
    EXPECT_TRUE(step(out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(action_attack::STATE_ASSIGN_DAMAGE, attack->state);
}

TEST_F(RegularAttackTest, BladesNoAbilityCanUseAreLeftUnspent) {
    // Ash has no blade abilities, and damage is 0, so the damage state is passed over as well.
    set_up(action_attack::STATE_ASSIGN_BLADES, 3, "BBM", 2, 0);
    action_group_list out;
    EXPECT_TRUE(step(out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(2, attack->blades_left);
    EXPECT_EQ(action_attack::STATE_MARK_DISRUPTED_DESTROYED, attack->state);
}

TEST_F(RegularAttackTest, HandedOverBladesAreChosenAndActivatedByTheNewPlayer) {
    test_activated_ability blade(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT,
                                 ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    blade.player = &t.silver;
    ash->activated_abilities.push_back(&blade);
    // Gold now both picks the blade's use and activates it, although the ability belongs to
    // Silver's Ash.
    attack->set_blade_assigner(&g, &t.gold);
    attack->set_blade_resolver(&g, &t.gold);
    set_up(action_attack::STATE_ASSIGN_BLADES, 3, "B11", 1, 2);
    action_group_list out;
    EXPECT_TRUE(step(out));
    ASSERT_EQ(1u, out.size());
    action_activate_ability* offered = static_cast<action_activate_ability*>(out[0]->front());
    EXPECT_EQ(&t.gold, offered->player);
    EXPECT_EQ(&t.gold, offered->activating_player);
}

TEST_F(RegularAttackTest, DamageIsOfferedUntilTheLastChoice) {
    // A second defender in C3, so damage can be split.
    piece* crow = t.add_piece(&t.gold, "Crow", "ZONE_C3");
    set_up(action_attack::STATE_ASSIGN_DAMAGE, 3, "111", 0, 3);
    action_group_list out;
    EXPECT_TRUE(step(out));
    // A person may give each defender 0 to 3.
    ASSERT_EQ(1u, out.size());
    // Two defenders times the amounts 0 to 3 gives 2 × 4 = 8 offers.
    EXPECT_EQ(8u, out[0]->size());
    EXPECT_EQ(action_attack::STATE_ASSIGN_DAMAGE, attack->state);
    EXPECT_EQ("[C3]: Assigning combat damage, 3 left to assign", info.texts().front());

    action_group_list none;
    (*out[0])[1]->execute(&g, none);  // 1 to Bone
    out.clear();
    EXPECT_TRUE(step(out));
    // Crow takes the rest, and that choice is the last.
    ASSERT_EQ(1u, out[0]->size());
    action_assign_attack_damage* last = static_cast<action_assign_attack_damage*>(out[0]->front());
    EXPECT_EQ(crow, last->piece);
    // 3 - 1 = 2 is left and Crow is the only place for it, so a single offer remains and the
    // attack moves on to marking.
    EXPECT_EQ(2, last->amount);
    EXPECT_EQ(action_attack::STATE_MARK_DISRUPTED_DESTROYED, attack->state);
}

TEST_F(RegularAttackTest, DisplayTextFollowsTheState) {
    attack->blades_left = 2;
    attack->damage_left = 4;
    // States 0 and 10 lie outside 1 to 9 and show the generic text; states 5 and 6 show the preset
    // blades and damage.
    const std::vector<std::string> expected = {
        "[C3]: Continue attack",
        "[C3]: Attack starting",
        "[C3]: Rolling attack dice",
        "[C3]: Calculating blades/damage from dice roll",
        "[C3]: Assigning shield (if any)",
        "[C3]: Assigning (remaining) 2 blade(s)",
        "[C3]: Assigning (remaining) 4 damage",
        "[C3]: Marking as disrupted or destroyed",
        "[C3]: Doing deathblows",
        "[C3]: Handling disrupted and destroyed pieces",
        "[C3]: Continue attack",
    };
    for (int s = 0; s <= 10; ++s) {
        attack->state = s;
        EXPECT_EQ(expected[s], attack->to_string()) << "state " << s;
    }
}

TEST_F(RegularAttackTest, EndingClearsTheRunningBattleAndUndoBringsItBack) {
    // Blanks only give no blades or damage, so this execution ends the combat.
    set_up(action_attack::STATE_COUNT_RESULTS, 2, "Mm", 0, 0);
    const std::string before = dump_state(g);
    const int frame = g.execute_action(attack);
    EXPECT_EQ(nullptr, g.current_battle);
    g.undo_to_frame(frame);
    EXPECT_EQ(attack, g.current_battle);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(RegularAttackTest, JournaledListOperationsUndoExactly) {
    zone* b3 = g.get_zone_by_name("ZONE_B3");
    // Silver's list holds C3 and B3, Gold's only C3.
    attack->attacker_deathblow_cells = {c3, b3};
    attack->defender_deathblow_cells = {c3};
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);
    // The same cell is taken from Silver's list, then from Gold's, depending on the player passed.
    attack->remove_deathblow_cell(&g, &t.silver, c3);
    attack->remove_deathblow_cell(&g, &t.gold, c3);
    attack->add_deathblow_piece(&g, bone);
    attack->add_disrupted_piece(&g, ash);
    // Damage goes down to -7 freely, while blades and the dice count (3 - 7) floor at 0.
    attack->add_damage(&g, -7);
    attack->add_blades(&g, -7);
    attack->add_attack_dice(&g, -7);
    EXPECT_EQ((std::vector<zone*>{b3}), attack->attacker_deathblow_cells);
    EXPECT_TRUE(attack->defender_deathblow_cells.empty());
    EXPECT_EQ((std::vector<piece*>{bone}), attack->deathblow_pieces);
    EXPECT_EQ((std::vector<piece*>{ash}), attack->disrupted_pieces);
    EXPECT_EQ(-7, attack->damage_left);
    EXPECT_EQ(0, attack->blades_left);
    EXPECT_EQ(0, attack->num_attack_dice);
    // Reverses every journaled change since the commit above, which restores both lists and all
    // three counters.
    g.undo_open_changes();
    EXPECT_EQ((std::vector<zone*>{c3, b3}), attack->attacker_deathblow_cells);
    EXPECT_EQ((std::vector<zone*>{c3}), attack->defender_deathblow_cells);
    EXPECT_TRUE(attack->deathblow_pieces.empty());
    EXPECT_EQ(0, attack->damage_left);
    EXPECT_EQ(3, attack->num_attack_dice);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace
