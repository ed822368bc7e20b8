// Marksman's file loads every special attack as its own class with the
// values of its elements, the piece listing prints their texts, and the
// activated ones are copied for another piece.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/special_attacks/special_attack_multiple.h"
#include "abilities/library/special_attacks/special_attack_multiple_chosen_cell.h"
#include "abilities/library/special_attacks/special_attack_single_activated.h"
#include "abilities/library/special_attacks/special_attack_single_piece_attribute.h"
#include "abilities/library/special_attacks/special_attack_single_triggered.h"
#include "calculations/calculation.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "marksman_board.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/test_game.h"

namespace {

// Turns a condition list into its type ids in order, so one EXPECT_EQ compares a whole list and a
// mismatch prints both lists.
std::vector<int> types_of_conditions(const condition_list& list) {
    std::vector<int> types;
    for (const condition* c : list) types.push_back(c->type_id);
    return types;
}

// Two expected lists shared by several abilities; their order is the order the loader must keep.
const std::vector<int> enemy_in_play = {CONDITION_TYPE_PIECE_IS_ENEMY, CONDITION_TYPE_PIECE_IN_PLAY};
const std::vector<int> enemy_near = {CONDITION_TYPE_PIECE_IS_ENEMY, CONDITION_TYPE_PIECE_IS_LOCAL_OR_ADJACENT};

// The counts are asserted before any indexing, so the fixed positions below are in range.
TEST(SpecialAttackLoading, EveryElementReachesItsMember) {
    piece_file_read read = read_piece_file_capturing(marksman_file());
    ASSERT_NE(nullptr, read.p);
    EXPECT_EQ("", read.printed);
    const piece& m = *read.p;
    ASSERT_EQ(6u, m.activated_abilities.size());
    ASSERT_EQ(1u, m.triggered_abilities.size());

    // dynamic_cast answers nullptr when the loader built another class, and the ASSERT stops the
    // test before anything is read through it. Snipe's other expected values are two false flags,
    // state 2 and no chosen piece.
    const auto* snipe = dynamic_cast<const special_attack_single_activated*>(m.activated_abilities[0]);
    ASSERT_NE(nullptr, snipe);
    EXPECT_EQ(ABILITY_TYPE_SPECIAL_ATTACK_SINGLE_ACTIVATED, snipe->type_id);
    EXPECT_EQ(enemy_in_play, types_of_conditions(snipe->piece_conditions));
    EXPECT_EQ(CALCULATION_TYPE_PIECE_ATTRIBUTE, snipe->power_calculation->type_id);
    EXPECT_EQ(ABILITY_TYPE_MISSILE, snipe->ability_category);
    EXPECT_FALSE(snipe->opponent_chooses);
    EXPECT_FALSE(snipe->player_does_attack);
    EXPECT_EQ(2, snipe->state);
    EXPECT_EQ(nullptr, snipe->chosen_piece);

    // Challenge is the same class as Snipe; what differs is both flags set and its ability text.
    const auto* challenge = dynamic_cast<const special_attack_single_activated*>(m.activated_abilities[1]);
    ASSERT_NE(nullptr, challenge);
    EXPECT_TRUE(challenge->opponent_chooses);
    EXPECT_TRUE(challenge->player_does_attack);
    EXPECT_EQ("Challenge", challenge->ability_text);

    // Hex is the same class again, told apart by its variable spawn activation and the one flag
    // set.
    const auto* hex = dynamic_cast<const special_attack_single_activated*>(m.activated_abilities[2]);
    ASSERT_NE(nullptr, hex);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, hex->activation_type);
    EXPECT_FALSE(hex->opponent_chooses);
    EXPECT_TRUE(hex->player_does_attack);

    // Volley reads how many pieces it takes from a discrete calculation, while num_pieces stays 0
    // and state stays 1 until the ability is used.
    const auto* volley = dynamic_cast<const special_attack_multiple*>(m.activated_abilities[3]);
    ASSERT_NE(nullptr, volley);
    EXPECT_EQ(enemy_in_play, types_of_conditions(volley->piece_conditions));
    EXPECT_EQ(CALCULATION_TYPE_DISCRETE_VALUE, volley->num_pieces_calculation->type_id);
    EXPECT_EQ(CALCULATION_TYPE_PIECE_ATTRIBUTE, volley->power_calculation->type_id);
    EXPECT_FALSE(volley->is_may_ability);
    EXPECT_EQ("Volley: Done choosing pieces", volley->done_text);
    EXPECT_EQ(0, volley->num_pieces);
    EXPECT_EQ(1, volley->state);

    // Measure has two condition lists: the targets, which are local or adjacent enemies, and the
    // ally whose power sets the dice.
    const auto* measure = dynamic_cast<const special_attack_single_piece_attribute*>(m.activated_abilities[4]);
    ASSERT_NE(nullptr, measure);
    EXPECT_EQ(enemy_near, types_of_conditions(measure->piece_conditions));
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ALLY, CONDITION_TYPE_PIECE_IN_PLAY}),
              types_of_conditions(measure->attribute_piece_conditions));
    EXPECT_EQ(PIECE_ATTRIBUTE_POWER, measure->attribute_type);
    EXPECT_EQ("power", measure->attribute_name);

    // Barrage has one target condition, no cell conditions and no chosen cell before use.
    const auto* barrage = dynamic_cast<const special_attack_multiple_chosen_cell*>(m.activated_abilities[5]);
    ASSERT_NE(nullptr, barrage);
    EXPECT_EQ(std::vector<int>{CONDITION_TYPE_PIECE_IS_ENEMY}, types_of_conditions(barrage->piece_conditions));
    EXPECT_TRUE(barrage->cell_conditions.empty());
    EXPECT_EQ("Barrage: Done choosing pieces", barrage->done_text);
    EXPECT_EQ(nullptr, barrage->chosen_cell);
    EXPECT_EQ(1, barrage->state);

    // Retort triggers on entering a phase with no extra conditions; the opponent chooses, and its
    // ability text is the whole sentence the resolution offers.
    const auto* retort = dynamic_cast<const special_attack_single_triggered*>(m.triggered_abilities[0]);
    ASSERT_NE(nullptr, retort);
    EXPECT_EQ(EVENT_ID_PHASE_ENTER, retort->trigger_event);
    EXPECT_TRUE(retort->trigger_conditions.empty());
    EXPECT_EQ(enemy_near, types_of_conditions(retort->piece_conditions));
    EXPECT_TRUE(retort->opponent_chooses);
    EXPECT_FALSE(retort->player_does_attack);
    EXPECT_EQ("Resolve Marksman's ability 'Retort'", retort->ability_text);
}

// The activated special attacks are copied as their own class, sharing
// the source's conditions and calculations; the triggered one is not.
TEST(SpecialAttackLoading, TheActivatedFormsAreCopiedForAnotherPiece) {
    // Each of the six activated abilities must come back as a copy owned by the thief, with the
    // same dynamic class (typeid of the dereferenced pointer) and the same texts.
    piece_file_read read = read_piece_file_capturing(marksman_file());
    ASSERT_NE(nullptr, read.p);
    test_game t;
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");
    for (activated_ability* source : read.p->activated_abilities) {
        ability* copy = clone_ability(&t.game, source, thief);
        ASSERT_NE(nullptr, copy) << source->desc;
        EXPECT_EQ(typeid(*source), typeid(*copy)) << source->desc;
        EXPECT_EQ(thief, copy->owner);
        EXPECT_EQ(source->desc, copy->desc);
        EXPECT_EQ(source->desc_long, copy->desc_long);
    }
    // A second clone of Volley shows that the copy holds the very same calculation pointer and
    // equal piece conditions, so the two abilities share them and do not get fresh ones.
    const auto* volley = static_cast<special_attack_multiple*>(read.p->activated_abilities[3]);
    const auto* copied =
        static_cast<special_attack_multiple*>(clone_ability(&t.game, read.p->activated_abilities[3], thief));
    EXPECT_EQ(volley->power_calculation, copied->power_calculation);
    EXPECT_EQ(volley->piece_conditions, copied->piece_conditions);

    // Cloning the triggered Retort answers nullptr; whatever the refusal prints is captured and
    // thrown away.
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, clone_ability(&t.game, read.p->triggered_abilities[0], thief));
    testing::internal::GetCapturedStdout();
}

TEST(SpecialAttackLoading, ThePieceListingPrintsTheirTexts) {
    // Runs the program with the pieces listing on the test data and looks for each text as a piece
    // of the output; on failure the whole output is printed after the text that was missing.
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    EXPECT_EQ("", result.err);
    for (const char* expected :
         {"Marksman\n", "Snipe - A special attack on an enemy, as many dice as its defense.\n",
          "Challenge - The opponent names a local or adjacent enemy; a special attack of 2 on it.\n",
          "Hex - You make a special attack of X on a local or adjacent enemy.\n",
          "Volley - Special attacks on two enemies, as many dice as each one's defense.\n",
          "Measure - A special attack on a local or adjacent enemy, as many dice as an ally's power.\n",
          "Barrage - Special attacks on three enemies in one cell, as many dice as each one's defense.\n",
          "Retort - At each phase, the opponent names a local or adjacent enemy; a special attack of 1 on it.\n"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n---\n" << result.out;
    // The listing must not show the fixture's file path anywhere.
    EXPECT_EQ(std::string::npos, result.out.find("special_attacks/marksman.qpd")) << result.out;
}

}  // namespace
