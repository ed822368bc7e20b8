// Piece conditions comparing a piece's cost or power with an amount known
// only in play: an X payment, or the cost of the ability's own piece.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/framework/activated_combined_ability.h"
#include "actions/action_activate_x_cost_ability.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_current_cost_le_than.h"
#include "conditions/piece_power_greater_than_parent_ability_x_payment.h"
#include "conditions/piece_spawn_cost_equals_ability_x_payment.h"
#include "conditions/piece_spawn_cost_equals_parent_ability_x_payment.h"
#include "conditions/piece_spawn_cost_le_ability_owning_piece_spawn_cost.h"
#include "conditions/piece_spawn_cost_le_than.h"
#include "foundation/enumerations.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "support/condition_board.h"
#include "support/test_abilities.h"
#include "support/test_attribute_ability.h"

namespace {

typedef std::vector<std::string> names;

// Printed costs: Seer 2, Squire 3, Scout 4, Raider 4, Beacon and Ghoul "*",
// the rest 1. Powers: Squire 2, Scout 3, Brute 1 raised by an effect to 3.
// Seer's "Both" holds Seer's ability and a second part of Seer's.
struct cost_board : condition_board {
    test_activated_ability* second = ability_of(seer);
    activated_combined_ability both{seer, {&seer_ability, second}, false, "Both", "",
                                    ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 0};
    test_attribute_ability raise{nullptr, {brute}};

    cost_board() {
        seer->spawn_cost = 2;
        squire->spawn_cost = 3;
        scout->spawn_cost = raider->spawn_cost = 4;
        beacon->spawn_cost = ghoul->spawn_cost = -1;
        squire->power = 2;
        scout->power = 3;
        brute->power = 1;
        raise.power_change = 2;
        raise.apply(&game);
        game.commit_frame(nullptr);
    }
};

// Against a calculated amount: the printed cost, or the cost the controller
// would pay now, after the spawn-cost rules and the aspects on its side.
TEST(PieceCostConditions, ThePrintedOrCurrentCostAgainstACalculatedAmount) {
    cost_board b;
    b.fallen->spawn_cost = 0;
    test_attribute_ability cheaper(nullptr, {b.squire});
    cheaper.spawn_cost_change = -2;
    cheaper.apply(&b.game);
    b.game.commit_frame(nullptr);
    discrete_value two(2);
    piece_spawn_cost_le_than printed(&two);
    piece_current_cost_le_than current(&two);
    // Squire, printed 3, now costs 1: only the current cost lets it in; "*"
    // is -1 printed and 0 to pay.
    const names all_but_the_dear = {"Seer", "Squire", "Beacon", "Recruit", "Fallen", "Exile", "Bastion",
                                    "Sentry", "Brute", "Stalker", "Lurker", "Ghoul", "Banished"};
    names all_but_the_dear_and_squire = all_but_the_dear;
    all_but_the_dear_and_squire.erase(all_but_the_dear_and_squire.begin() + 1);
    EXPECT_EQ(all_but_the_dear_and_squire, b.passing(printed, &b.seer_ability));
    EXPECT_EQ(all_but_the_dear, b.passing(current, &b.seer_ability));
    // The amount follows the journal.
    b.game.journal_set_int(&two.val, 4);
    const int raised = b.game.commit_frame(nullptr);
    EXPECT_EQ(b.all_names(), b.passing(printed, &b.seer_ability));
    b.game.undo_to_frame(raised);
    EXPECT_EQ(2, two.val);
    EXPECT_EQ(all_but_the_dear_and_squire, b.passing(printed, &b.seer_ability));
    // A condition whose file gave no readable calculation accepts nothing.
    piece_spawn_cost_le_than printed_unknown(nullptr);
    piece_current_cost_le_than current_unknown(nullptr);
    EXPECT_EQ(names(), b.passing(printed_unknown, &b.seer_ability));
    EXPECT_EQ(names(), b.passing(current_unknown, &b.seer_ability));
}

// Recruit, printed 2 with a valor cost of 1, costs 3 until a piece of its
// controller's shows valor on the board; out of play such a piece does not
// help.
TEST(PieceCostConditions, TheCurrentCostCountsTheAspectsShownOnTheControllersSide) {
    cost_board b;
    b.recruit->spawn_cost = 2;
    b.recruit->aspect_cost_valor = 1;
    b.exile->aspects = {ASPECT_VALOR};
    b.brute->aspects = {ASPECT_VALOR};
    discrete_value two(2);
    piece_current_cost_le_than current(&two);
    EXPECT_FALSE(current.test_piece(&b.game, &b.seer_ability, b.recruit));
    b.move(b.exile, "C2");
    EXPECT_TRUE(current.test_piece(&b.game, &b.seer_ability, b.recruit));
}

TEST(PieceCostConditions, XPaymentsAreReadFromTheAbilityOrItsParent) {
    cost_board b;
    piece_spawn_cost_equals_ability_x_payment own_x_plus_one(1);
    piece_spawn_cost_equals_ability_x_payment own_x(0);
    piece_spawn_cost_equals_parent_ability_x_payment parent_x(0);
    piece_power_greater_than_parent_ability_x_payment stronger;

    // Nothing paid yet: X is -1, so cost "*" equals it and every power
    // exceeds it.
    EXPECT_EQ(names({"Beacon", "Ghoul"}), b.passing(own_x, &b.seer_ability));
    EXPECT_EQ(names({"Beacon", "Ghoul"}), b.passing(parent_x, &b.seer_ability));
    EXPECT_EQ(b.all_names(), b.passing(stronger, &b.seer_ability));

    action_group_list out;
    action_activate_x_cost_ability variable;
    variable.init(&b.silver, &b.seer_ability, 0, 3, 0, 3, nullptr);
    variable.execute(&b.game, out);
    b.both.set_x_payment(&b.game, 2);
    const int paid = b.game.commit_frame(nullptr);
    EXPECT_EQ(names({"Scout", "Raider"}), b.passing(own_x_plus_one, &b.seer_ability));
    // The part's own X is not the parent's.
    EXPECT_EQ(names({"Seer"}), b.passing(parent_x, &b.seer_ability));
    EXPECT_EQ(names({"Seer"}), b.passing(parent_x, b.second));
    // Power above 2: Squire's 2 is not, Scout's 3 and Brute's raised 3 are.
    EXPECT_EQ(names({"Scout", "Brute"}), b.passing(stronger, &b.seer_ability));

    b.game.undo_to_frame(paid);
    EXPECT_EQ(names({"Beacon", "Ghoul"}), b.passing(own_x, &b.seer_ability));
    EXPECT_EQ(names({"Beacon", "Ghoul"}), b.passing(parent_x, &b.seer_ability));
}

// Without the ability or parent they read, or when it is no activated
// ability, the X-payment tests accept no piece.
TEST(PieceCostConditions, WithoutTheAbilityTheyReadTheXPaymentTestsAcceptNothing) {
    cost_board b;
    test_static_ability passive(b.seer);
    test_activated_ability* orphan = b.ability_of(b.brute);
    test_activated_ability part(b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    part.parent_ability = &passive;
    piece_spawn_cost_equals_ability_x_payment own_x(0);
    piece_spawn_cost_equals_parent_ability_x_payment parent_x(0);
    piece_power_greater_than_parent_ability_x_payment stronger;
    piece_spawn_cost_le_ability_owning_piece_spawn_cost cheaper;
    test_activated_ability ownerless(nullptr, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    EXPECT_EQ(names(), b.passing(own_x, nullptr));
    EXPECT_EQ(names(), b.passing(own_x, &passive));
    for (ability* asking : std::vector<ability*>{nullptr, orphan, &part}) {
        EXPECT_EQ(names(), b.passing(parent_x, asking));
        EXPECT_EQ(names(), b.passing(stronger, asking));
    }
    EXPECT_EQ(names(), b.passing(cheaper, nullptr));
    EXPECT_EQ(names(), b.passing(cheaper, &ownerless));
}

// The sum of a file's number and the X stays within the int range.
TEST(PieceCostConditions, AnAdditionalCostIsAddedWithoutOverflow) {
    cost_board b;
    b.seer_ability.x_payment = 5;
    b.recruit->spawn_cost = 2147483647;
    piece_spawn_cost_equals_ability_x_payment huge(2147483647);
    EXPECT_EQ(names({"Recruit"}), b.passing(huge, &b.seer_ability));
    b.seer_ability.x_payment = -5;
    b.recruit->spawn_cost = -2147483647 - 1;
    piece_spawn_cost_equals_ability_x_payment tiny(-2147483647 - 1);
    EXPECT_EQ(names({"Recruit"}), b.passing(tiny, &b.seer_ability));
}

TEST(PieceCostConditions, AtMostTheOwnersPrintedCost) {
    cost_board b;
    piece_spawn_cost_le_ability_owning_piece_spawn_cost cheaper;
    // Seer costs 2: its equal, the cost-1 pieces and "*" pass.
    EXPECT_EQ(names({"Seer", "Beacon", "Recruit", "Fallen", "Exile", "Bastion", "Sentry", "Brute", "Stalker",
                     "Lurker", "Ghoul", "Banished"}),
              b.passing(cheaper, &b.seer_ability));
    // A "*" owner admits only "*" pieces.
    EXPECT_EQ(names({"Beacon", "Ghoul"}), b.passing(cheaper, b.ability_of(b.ghoul)));
}

}  // namespace
