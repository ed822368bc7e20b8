#include <gtest/gtest.h>

#include <climits>

#include "calculations/aspect_type_count_match_pieces.h"
#include "calculations/context_combined_power_local_allies.h"
#include "calculations/num_match_pieces.h"
#include "calculations/num_per_multiple_match_pieces.h"
#include "calculations/power_match_pieces.h"
#include "conditions/piece_controller_is_ability_piece_controller.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_enemy.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"
#include "support/condition_board.h"

namespace {

// The board of the condition tests with Silver's pieces on the board given
// power 1 to 5 (Seer 1, Squire 2, Beacon 3, Scout 4, Raider 5) and Gold's
// Sentry 10; every other piece has power 0.
struct MatchingPiecesTest : ::testing::Test {
    condition_board b;
    piece_in_play in_play;
    piece_is_enemy enemy;
    piece_is_ally ally;
    piece_controller_is_ability_piece_controller own_side;

    MatchingPiecesTest() {
        b.seer->power = 1;
        b.squire->power = 2;
        b.beacon->power = 3;
        b.scout->power = 4;
        b.raider->power = 5;
        b.sentry->power = 10;
    }
    int value(const calculation& c, ability* source) { return c.evaluate(&b.game, source, calculation_extra()); }
};

TEST_F(MatchingPiecesTest, CountsGoOverBothWarbandsWhereverThePiecesStand) {
    const int every_piece = static_cast<int>(b.game.all_pieces.size());
    ASSERT_EQ(15, every_piece);
    EXPECT_EQ(every_piece, value(num_match_pieces({}), &b.seer_ability));
    EXPECT_EQ(every_piece, value(num_match_pieces({}), nullptr));
    EXPECT_EQ(9, value(num_match_pieces({&in_play}), &b.seer_ability));
    // The ability is handed on to the filter: enemy creatures in play of
    // Silver's ability, then of one of Gold's.
    EXPECT_EQ(3, value(num_match_pieces({&enemy, &in_play}), &b.seer_ability));
    EXPECT_EQ(4, value(num_match_pieces({&in_play, &enemy}), b.ability_of(b.brute)));

    num_match_pieces counted({&in_play});
    EXPECT_EQ(CALCULATION_TYPE_NUM_MATCH_PIECES, counted.type_id);
    EXPECT_EQ("Num match pieces", counted.get_description());
    EXPECT_EQ("{UNKNOWN}", counted.get_tag());
}

TEST_F(MatchingPiecesTest, PowerAddsTheCurrentPowerOfTheMatchesThenMultipliesOnce) {
    // Silver's five in play have 15; the creature filter of allies leaves
    // out Beacon, a location, and Seer itself.
    EXPECT_EQ(15, value(power_match_pieces({&own_side, &in_play}, 1), &b.seer_ability));
    EXPECT_EQ(11, value(power_match_pieces({&ally, &in_play}, 1), &b.seer_ability));
    EXPECT_EQ(30, value(power_match_pieces({&own_side, &in_play}, 2), &b.seer_ability));
    EXPECT_EQ(0, value(power_match_pieces({&own_side, &in_play}, 0), &b.seer_ability));
    EXPECT_EQ(-45, value(power_match_pieces({&own_side, &in_play}, -3), &b.seer_ability));
    EXPECT_EQ(25, value(power_match_pieces({}, 1), &b.seer_ability));

    // A rule takes 7 power from Raider: it adds 0, not -2.
    int_piece_hook weaken = [this](int* v, game_state*, piece* p) {
        if (p == b.raider) *v -= 7;
        return true;
    };
    b.game.power_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&weaken);
    EXPECT_EQ(10, value(power_match_pieces({&own_side, &in_play}, 1), &b.seer_ability));

    // A product beyond the int range is clamped.
    EXPECT_EQ(INT_MAX, value(power_match_pieces({}, INT_MAX), &b.seer_ability));
    EXPECT_EQ(INT_MIN, value(power_match_pieces({}, INT_MIN), &b.seer_ability));
    b.game.power_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

TEST_F(MatchingPiecesTest, GroupsCountWholeMultiplesOnly) {
    // Silver's five pieces in play.
    const condition_list five = {&own_side, &in_play};
    struct group_case {
        int num, multiple, expected;
    };
    const group_case cases[] = {{3, 2, 6},  {1, 2, 2},  {1, 5, 1},     {4, 6, 0},
                                {3, -2, -6}, {3, 0, 0}, {INT_MAX, 1, INT_MAX}, {-2, 1, -10}};
    for (const group_case& c : cases) {
        EXPECT_EQ(c.expected, value(num_per_multiple_match_pieces(five, c.num, c.multiple), &b.seer_ability))
            << "num " << c.num << ", multiple " << c.multiple;
    }
    // Three matches: Gold's pieces in play, with Seer's ability.
    EXPECT_EQ(1, value(num_per_multiple_match_pieces({&enemy, &in_play}, 1, 2), &b.seer_ability));
}

TEST_F(MatchingPiecesTest, LocalAlliesAreTheOtherCreaturesOfThePiecesControllerInItsZone) {
    context_combined_power_local_allies allies;
    EXPECT_EQ(CALCULATION_TYPE_CONTEXT_COMBINED_POWER_LOCAL_ALLIES, allies.type_id);
    EXPECT_EQ("context combined total power local allies", allies.get_description());
    // Seer's C3: Squire counts; Beacon is a location, Bastion Gold's.
    b.bastion->power = 7;
    EXPECT_EQ(2, allies.evaluate(&b.game, nullptr, calculation_extra::of_piece(b.seer)));
    // A Gold piece Silver has taken counts, a Gold creature does not.
    b.move(b.brute, "C3");
    b.brute->power = 6;
    EXPECT_EQ(2, allies.evaluate(&b.game, nullptr, calculation_extra::of_piece(b.seer)));
    b.brute->controller = &b.silver;
    EXPECT_EQ(8, allies.evaluate(&b.game, &b.seer_ability, calculation_extra::of_piece(b.seer)));
    // Seen from Squire, Seer is the ally; from Bastion, nobody is.
    EXPECT_EQ(7, allies.evaluate(&b.game, nullptr, calculation_extra::of_piece(b.squire)));
    EXPECT_EQ(0, allies.evaluate(&b.game, nullptr, calculation_extra::of_piece(b.bastion)));
    EXPECT_EQ(0, allies.evaluate(&b.game, nullptr, calculation_extra::of_piece(b.stalker)));
    // Nothing, or something other than a piece, handed in.
    EXPECT_EQ(0, allies.evaluate(&b.game, &b.seer_ability, calculation_extra()));
    EXPECT_EQ(0, allies.evaluate(&b.game, &b.seer_ability, calculation_extra::of_action(&b.seer_ability)));
}

TEST_F(MatchingPiecesTest, AspectCountsCountAspectsNotPieces) {
    b.seer->aspects = {ASPECT_VALOR};
    b.squire->aspects = {ASPECT_VALOR};
    b.scout->aspects = {ASPECT_VALOR};
    b.sentry->aspects = {ASPECT_FEAR, ASPECT_MADNESS};
    b.lurker->aspects = {ASPECT_PASSION};
    const condition_list silver_in_play = {&own_side, &in_play};

    aspect_type_count_match_pieces doubled(2, silver_in_play);
    EXPECT_EQ(CALCULATION_TYPE_ASPECT_TYPE_COUNT_MATCH_PIECES, doubled.type_id);
    EXPECT_EQ("aspect type count match pieces", doubled.get_description());
    EXPECT_EQ(2, value(doubled, &b.seer_ability));
    EXPECT_EQ(3, value(aspect_type_count_match_pieces(1, {&in_play}), &b.seer_ability));
    EXPECT_EQ(4, value(aspect_type_count_match_pieces(1, {}), &b.seer_ability));
    EXPECT_EQ(-8, value(aspect_type_count_match_pieces(-2, {}), &b.seer_ability));
    EXPECT_EQ(0, value(aspect_type_count_match_pieces(1, {&enemy, &own_side}), &b.seer_ability));

    // The current aspects count: a rule gives Beacon passion.
    int_list_piece_hook passion = [this](std::vector<int>& aspects, game_state*, piece* p) {
        if (p == b.beacon) aspects.push_back(ASPECT_PASSION);
        return true;
    };
    b.game.aspect_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&passion);
    EXPECT_EQ(4, value(doubled, &b.seer_ability));
    b.game.aspect_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

}  // namespace
