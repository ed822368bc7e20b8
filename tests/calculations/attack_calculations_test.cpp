#include <gtest/gtest.h>

#include <string>

#include "actions/action_regular_attack.h"
#include "calculations/excess_combat_damage_over_num_dice_rolled.h"
#include "calculations/num_attack_dice.h"
#include "calculations/rolled_combat_damage.h"
#include "foundation/condition_types.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "support/combat_board.h"

namespace {

// A strike by Silver's Ash in C3, the running strike of the game. Silver
// types the faces of the roll.
struct AttackCalculationsTest : combat_board {
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");
    std::string typed;
    action_regular_attack* attack = nullptr;
    const num_attack_dice rolled_dice;
    const rolled_combat_damage damage;
    const excess_combat_damage_over_num_dice_rolled excess;

    AttackCalculationsTest() {
        start_play();
        t.silver.is_human = true;
        type_dice([this] { return typed; });
        attack = silver_strike(ash);
        g.commit_frame(nullptr);
    }
    // Rolls the typed faces on that many dice, through the attack's roll.
    void roll(int dice, const std::string& faces) {
        typed = faces;
        attack->state = action_attack::STATE_ROLL_DICE;
        attack->num_attack_dice = dice;
        action_group_list out;
        attack->execute(&g, out);
        ASSERT_EQ(faces, attack->dice_text);
    }
    int dice_of(const calculation_extra& extra) { return rolled_dice.evaluate(&g, nullptr, extra); }
    int damage_now() { return damage.evaluate(&g, nullptr, calculation_extra()); }
    int excess_now() { return excess.evaluate(&g, nullptr, calculation_extra()); }
};

TEST_F(AttackCalculationsTest, TheyKnowTheirTypesAndTexts) {
    EXPECT_EQ(CALCULATION_TYPE_NUM_ATTACK_DICE, rolled_dice.type_id);
    EXPECT_EQ("num attack dice", rolled_dice.get_description());
    EXPECT_EQ(CALCULATION_TYPE_ROLLED_COMBAT_DAMAGE, damage.type_id);
    EXPECT_EQ("rolled combat damage", damage.get_description());
    EXPECT_EQ(CALCULATION_TYPE_EXCESS_COMBAT_DAMAGE_OVER_NUM_DICE_ROLLED, excess.type_id);
    EXPECT_EQ("excess combat damage over num attack dice", excess.get_description());
    EXPECT_EQ("{UNKNOWN}", excess.get_tag());
}

TEST_F(AttackCalculationsTest, TheFacesRolledGiveDamageExcessAndTheDiceRolled) {
    ASSERT_EQ(attack, g.current_battle);
    // Before the roll every value is 0.
    EXPECT_EQ(0, dice_of(calculation_extra::of_attack(attack)));
    EXPECT_EQ(0, damage_now());
    EXPECT_EQ(0, excess_now());

    roll(4, "3B1m");
    EXPECT_EQ(4, damage_now());
    EXPECT_EQ(0, excess_now());
    EXPECT_EQ(4, dice_of(calculation_extra::of_attack(attack)));
    // The parent action of an ability that adds to the combat is the attack.
    EXPECT_EQ(4, dice_of(calculation_extra::of_action(attack)));

    roll(2, "33");
    EXPECT_EQ(6, damage_now());
    EXPECT_EQ(4, excess_now());
    // Dice added after the roll lower the excess, never below 0; the dice
    // rolled stay as they were.
    attack->add_attack_dice(&g, 2);
    EXPECT_EQ(2, excess_now());
    EXPECT_EQ(2, dice_of(calculation_extra::of_attack(attack)));
    attack->add_attack_dice(&g, 3);
    EXPECT_EQ(0, excess_now());
    EXPECT_EQ(6, damage_now());

    roll(3, "BMm");
    EXPECT_EQ(0, damage_now());
    EXPECT_EQ(0, excess_now());
}

TEST_F(AttackCalculationsTest, WithoutAnAttackToReadTheyGiveZero) {
    roll(2, "33");
    EXPECT_EQ(0, dice_of(calculation_extra()));
    EXPECT_EQ(0, dice_of(calculation_extra::of_piece(ash)));
    EXPECT_EQ(0, dice_of(calculation_extra::of_action(nullptr)));
    g.current_battle = nullptr;  // the strike is over
    EXPECT_EQ(0, damage_now());
    EXPECT_EQ(0, excess_now());
    EXPECT_EQ(2, dice_of(calculation_extra::of_attack(attack)));
}

}  // namespace
