/*
 * Tests for action_and_add_to_combat_damage, which performs a piece action and then, in a second
 * step, offers a choice that changes the running attack's damage_left by the calculated amount
 * times the multiplier. The change is added when add_to is true and subtracted when it is false.
 * Each case starts a combat with 5 damage left, sacrifices Brute, and follows the damage value
 * from the offer to the attack. A pass or a failed piece action leaves the damage untouched, and
 * undoing to the activation restores the step, the amount and the context.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/action_and_add_to_combat_damage.h"
#include "actions/action_regular_attack.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_enemy.h"
#include "effects/effect_add_to_combat_damage.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "support/piece_action_board.h"
#include "support/state_dump.h"

namespace {

struct ActionAndAddToCombatDamage : ::testing::Test, piece_action_board {
    piece_in_play in_play;
    piece_is_enemy enemy;

    // Builds a sacrifice ability named "Fury" at cost 0, aimed at enemy pieces in play.
    action_and_add_to_combat_damage make(calculation* amount, bool add_to, bool may, int multiplier) {
        return action_and_add_to_combat_damage(b.seer, amount, add_to, may, multiplier, {&enemy, &in_play},
                                               ACTION_SACRIFICE, "Fury", "Fury.",
                                               ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    }
};

// Worked rows, all starting from 5: 2 times 2 is +4, giving 9; 3 times 1 taken away gives 2; an
// amount of 0 or a missing calculation leaves 5.
TEST_F(ActionAndAddToCombatDamage, TheRunningAttackGainsOrLosesTheAmountTimesTheMultiplier) {
    struct damage_case {
        const char* name;
        int amount;  // the calculated base amount; below 0 for none
        bool add_to;
        int multiplier;
        std::string offered;
        int damage_left;  // from 5
    };
    const std::vector<damage_case> cases = {
        {"added", 2, true, 2, "Deal +4 damage this combat", 9},
        {"taken away", 3, false, 1, "Deal -3 damage this combat", 2},
        {"nothing", 0, false, 3, "Deal 0 damage this combat", 5},
        {"no calculation", -1, true, 1, "Deal 0 damage this combat", 5},
    };
    for (const damage_case& c : cases) {
        SCOPED_TRACE(c.name);
        piece_action_board t;
        // start_combat hands back the running attack, whose damage_left the ability changes.
        action_regular_attack* attack = t.start_combat();
        attack->damage_left = 5;
        piece_in_play playing;
        piece_is_enemy foe;
        // A negative row amount stands for no calculation at all, so nullptr is passed and the
        // offer reads 0.
        action_and_add_to_combat_damage fury(t.b.seer, c.amount < 0 ? nullptr : t.amount(c.amount), c.add_to,
                                             false, c.multiplier, {&foe, &playing}, ACTION_SACRIFICE, "Fury",
                                             "", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
        t.activate(&fury);
        t.play({});
        t.choose("Fury: Choose to sacrifice piece Brute");
        // State 2 is reached when the piece action is chosen; the damage has not yet been offered.
        EXPECT_EQ(2, fury.state);
        t.choose("Fury");  // the second step
        // The second step reports and offers the damage as the next choice.
        EXPECT_EQ(std::vector<std::string>{"10020 Brute"}, t.reports);
        EXPECT_EQ(std::vector<std::string>{"Fury: " + c.offered}, t.offered());
        // The damage is untouched until its own choice is made.
        EXPECT_EQ(5, attack->damage_left);
        t.choose("Fury: " + c.offered);
        EXPECT_EQ(c.damage_left, attack->damage_left);
        // A creature's ability deals blade damage from a creature.
        EXPECT_EQ(DAMAGE_TYPE_BLADE | DAMAGE_TYPE_CREATURE, fury.combat_damage_effect->damage_source_flags);
    }
}

TEST_F(ActionAndAddToCombatDamage, APassOrAFailedPieceActionDealsNothing) {
    action_regular_attack* attack = start_combat();
    attack->damage_left = 5;
    // Amount 2, added, with may set to true, so a pass is offered.
    action_and_add_to_combat_damage fury = make(amount(2), true, true, 1);
    activate(&fury);
    play({"Pass on Seer's \"may\" ability 'Fury'"});
    // The pass ends the ability at state 3 and reports "untargeted".
    EXPECT_EQ(3, fury.state);
    EXPECT_EQ(std::vector<std::string>{"10020 untargeted"}, reports);
    EXPECT_EQ(5, attack->damage_left);

    // The reports are cleared so the second ability's report can be checked alone.
    reports.clear();
    g.cells_by_eval_score[0].clear();
    g.cells_by_eval_score[1].clear();
    // A disrupt ability, built here so it can fail for want of a cell.
    action_and_add_to_combat_damage scatter(b.seer, amount(2), true, false, 1, {&enemy, &in_play}, ACTION_DISRUPT,
                                            "Scatter", "", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    activate(&scatter);
    play({});
    choose("Disrupt Brute");  // no cell to go to: destroyed instead
    EXPECT_EQ(3, scatter.state);
    // damage_amount stays 0 because the piece action never took place, so nothing is offered or
    // dealt.
    EXPECT_EQ(0, scatter.damage_amount);
    EXPECT_EQ(std::vector<std::string>{"10020 Brute"}, reports);
    EXPECT_EQ(5, attack->damage_left);
}

TEST_F(ActionAndAddToCombatDamage, UndoingToTheActivationRestoresTheStepAndTheAmount) {
    action_regular_attack* attack = start_combat();
    attack->damage_left = 5;
    // The combat setup is committed first, so both the captured state and the undo target come
    // after it.
    g.commit_frame(nullptr);
    action_and_add_to_combat_damage fury = make(amount(2), true, false, 1);
    const std::string before = dump_state(g);
    const int frame = activate(&fury);
    play({});
    choose("Fury: Choose to sacrifice piece Brute");
    // The amount is calculated as soon as the piece action is done, before the second step.
    EXPECT_EQ(2, fury.damage_amount);
    choose("Fury");
    choose("Fury: Deal +2 damage this combat");
    // Adding 2 to 5 gives 7.
    ASSERT_EQ(7, attack->damage_left);

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    // The step goes back to 1, the amount to 0 and the context to null.
    EXPECT_EQ(1, fury.state);
    EXPECT_EQ(0, fury.damage_amount);
    EXPECT_EQ(nullptr, fury.context_piece);
    // The damage effect keeps its player through the undo.
    EXPECT_EQ(&b.silver, fury.combat_damage_effect->player);
}

}  // namespace
