/*
 * Lists every piece-condition class of this family with the type id, vocabulary name and
 * description it must report, plus whether its piece test reads the asking ability. Both tests
 * below walk that table over a fresh condition board. The first checks each class's identity data
 * and that its situation, trigger, zone and player tests all answer false. The second compares the
 * piece test with and without an ability. every_class builds new condition objects on each call,
 * so the two tests share nothing but the table's contents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/piece_ability_context_zone_is_piece_opponent_portal.h"
#include "conditions/piece_at_end_of_row.h"
#include "conditions/piece_can_be_target.h"
#include "conditions/piece_controller_is_ability_piece_controller.h"
#include "conditions/piece_controller_is_ability_piece_opponent.h"
#include "conditions/piece_current_zone_match_conds.h"
#include "conditions/piece_in_ability_context_zone.h"
#include "conditions/piece_in_graveyard.h"
#include "conditions/piece_in_opponents_portal.h"
#include "conditions/piece_in_parent_ability_context_zone.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_in_play_or_graveyard.h"
#include "conditions/piece_in_reserves.h"
#include "conditions/piece_in_same_column.h"
#include "conditions/piece_in_same_row.h"
#include "conditions/piece_is_ability_context_piece.h"
#include "conditions/piece_is_ability_owner.h"
#include "conditions/piece_is_adjacent.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_is_engaged.h"
#include "conditions/piece_is_local.h"
#include "conditions/piece_is_local_or_adjacent.h"
#include "conditions/piece_is_non_local.h"
#include "conditions/piece_is_not_ability_context_piece.h"
#include "conditions/piece_is_not_ability_owner.h"
#include "conditions/piece_is_previous_ability_in_combined_context_piece.h"
#include "conditions/piece_is_unengaged.h"
#include "conditions/piece_is_x_cells_away.h"
#include "conditions/piece_owner_is_ability_controller.h"
#include "foundation/name_tables.h"
#include "game/piece.h"
#include "support/condition_board.h"

namespace {

// One table row: a condition object paired with the values it must report. type_name is looked up
// through the vocabulary and must lead back to the same type_id.
struct piece_condition_class {
    std::shared_ptr<condition> made;
    const char* type_name;
    // Checked twice: against the object's own type_id field and against the vocabulary's answer
    // for type_name. A row whose number disagrees with either side fails.
    int type_id;
    // Compared verbatim with get_description, so the exact wording and capitalisation of each
    // text, including the lowercase starts, are pinned by this table.
    const char* description;
    // Whether the test reads the ability (and so answers false without).
    bool reads_ability;
};

// The piece_current_zone_match_conds row is built with an empty condition_list and
// piece_is_x_cells_away with a distance of 0. These arguments only matter to the piece test
// compared in the second test, and there both sides of each comparison use the same object.
std::vector<piece_condition_class> every_class() {
    return {
        {std::make_shared<piece_in_play>(), "CONDITION_TYPE_PIECE_IN_PLAY", 117, "Piece in play", false},
        {std::make_shared<piece_in_graveyard>(), "CONDITION_TYPE_PIECE_IN_GRAVEYARD", 118, "Piece in graveyard", false},
        {std::make_shared<piece_in_reserves>(), "CONDITION_TYPE_PIECE_IN_RESERVES", 119, "Piece in reserves", false},
        {std::make_shared<piece_in_play_or_graveyard>(), "CONDITION_TYPE_PIECE_IN_PLAY_OR_GRAVEYARD", 120,
         "Piece in play or graveyard", false},
        {std::make_shared<piece_is_engaged>(), "CONDITION_TYPE_PIECE_IS_ENGAGED", 121, "piece is engaged", false},
        {std::make_shared<piece_is_unengaged>(), "CONDITION_TYPE_PIECE_IS_UNENGAGED", 122, "piece is unengaged",
         false},
        {std::make_shared<piece_in_opponents_portal>(), "CONDITION_TYPE_PIECE_IN_OPPONENTS_PORTAL", 164,
         "Piece in opponents portal", false},
        {std::make_shared<piece_current_zone_match_conds>(condition_list()),
         "CONDITION_TYPE_PIECE_CURRENT_ZONE_MATCH_CONDS", 177, "Piece's current zone matches conditions", false},
        {std::make_shared<piece_controller_is_ability_piece_controller>(),
         "CONDITION_TYPE_PIECE_CONTROLLER_IS_ABILITY_PIECE_CONTROLLER", 103,
         "piece controller is ability piece controller", true},
        {std::make_shared<piece_controller_is_ability_piece_opponent>(),
         "CONDITION_TYPE_PIECE_CONTROLLER_IS_ABILITY_PIECE_OPPONENT", 104, "piece controller is ability piece opponent",
         true},
        {std::make_shared<piece_is_ability_owner>(), "CONDITION_TYPE_PIECE_IS_ABILITY_OWNER", 105,
         "Piece is ability_owner", true},
        {std::make_shared<piece_is_not_ability_owner>(), "CONDITION_TYPE_PIECE_IS_NOT_ABILITY_OWNER", 106,
         "Piece is ability not owner", true},
        {std::make_shared<piece_is_ally>(), "CONDITION_TYPE_PIECE_IS_ALLY", 107, "Piece is an ally", true},
        {std::make_shared<piece_is_enemy>(), "CONDITION_TYPE_PIECE_IS_ENEMY", 108, "Piece is an enemy", true},
        {std::make_shared<piece_owner_is_ability_controller>(), "CONDITION_TYPE_PIECE_OWNER_IS_ABILITY_CONTROLLER",
         172, "Piece owner is ability controller", true},
        {std::make_shared<piece_is_ability_context_piece>(), "CONDITION_TYPE_PIECE_IS_ABILITY_CONTEXT_PIECE", 170,
         "Piece is ability context piece", true},
        {std::make_shared<piece_is_not_ability_context_piece>(), "CONDITION_TYPE_PIECE_IS_NOT_ABILITY_CONTEXT_PIECE",
         155, "is not ability context piece", true},
        {std::make_shared<piece_in_ability_context_zone>(), "CONDITION_TYPE_PIECE_IN_ABILITY_CONTEXT_ZONE", 169,
         "Piece in ability context zone", true},
        {std::make_shared<piece_in_parent_ability_context_zone>(),
         "CONDITION_TYPE_PIECE_IN_PARENT_ABILITY_CONTEXT_ZONE", 175, "Piece in parent ability context zone", true},
        {std::make_shared<piece_is_previous_ability_in_combined_context_piece>(),
         "CONDITION_TYPE_PIECE_IS_PREVIOUS_ABILITY_IN_COMBINED_CONTEXT_PIECE", 171,
         "Piece is previous ability in combined context piece", true},
        {std::make_shared<piece_ability_context_zone_is_piece_opponent_portal>(),
         "CONDITION_TYPE_PIECE_ABILITY_CONTEXT_ZONE_IS_PIECE_OPPONENT_PORTAL", 176,
         "Piece ability context zone is piece opponent portal", true},
        {std::make_shared<piece_can_be_target>(), "CONDITION_TYPE_PIECE_CAN_BE_TARGET", 127, "Piece can be target",
         true},
        {std::make_shared<piece_is_local>(), "CONDITION_TYPE_PIECE_IS_LOCAL", 123, "Piece is local", true},
        {std::make_shared<piece_is_non_local>(), "CONDITION_TYPE_PIECE_IS_NON_LOCAL", 124, "Piece is non local", true},
        {std::make_shared<piece_is_adjacent>(), "CONDITION_TYPE_PIECE_IS_ADJACENT", 125, "Piece is adjacent", true},
        {std::make_shared<piece_is_local_or_adjacent>(), "CONDITION_TYPE_PIECE_IS_LOCAL_OR_ADJACENT", 126,
         "Piece is local or adjacent", true},
        {std::make_shared<piece_at_end_of_row>(), "CONDITION_TYPE_PIECE_AT_END_OF_ROW", 141,
         "Piece is at the end of a row", false},
        {std::make_shared<piece_in_same_column>(), "CONDITION_TYPE_PIECE_IN_SAME_COLUMN", 142,
         "Piece is in same column", true},
        {std::make_shared<piece_in_same_row>(), "CONDITION_TYPE_PIECE_IN_SAME_ROW", 183, "Piece is in same row", true},
        {std::make_shared<piece_is_x_cells_away>(0), "CONDITION_TYPE_PIECE_IS_X_CELLS_AWAY", 151,
         "Piece is x cells away", true},
    };
}

// Every class carries its type id, whose name the vocabulary gives, and its
// fixed description; none sets a tag; and the tests of the other four
// families answer false for every piece.
TEST(PieceConditionClasses, EachCarriesItsTypeAndTextAndAnswersOnlyThePieceTest) {
    // Filled before condition_type_from_name is asked below, because that lookup reads these
    // tables.
    init_name_tables();
    condition_board b;
    // Seer's ability is given a context piece and a context zone so that the context-reading
    // conditions have values to look at. Their non-piece tests must still answer false with
    // context present, so those false results do not come merely from empty context.
    b.seer_ability.context_piece = b.brute;
    b.seer_ability.context_zone = b.at("C1");
    for (const piece_condition_class& c : every_class()) {
        SCOPED_TRACE(c.type_name);
        condition& made = *c.made;
        EXPECT_EQ(c.type_id, made.type_id);
        EXPECT_EQ(c.type_id, condition_type_from_name(c.type_name));
        EXPECT_EQ(c.description, made.get_description());
        EXPECT_EQ("", made.get_tag());
        // Situation and trigger tests belong to other condition families; a piece condition must
        // answer false to both on this board.
        EXPECT_FALSE(made.test_situation(&b.game, &b.seer_ability));
        // resolve starts true and must still be true afterwards, so a piece condition's trigger
        // test must leave this out-flag set.
        bool resolve = true;
        EXPECT_FALSE(made.test_trigger(&b.game, &b.seer_ability, nullptr, &resolve));
        EXPECT_TRUE(resolve);
        // Each piece is offered with its own controller and zone, so the zone and player tests are
        // shown false for every piece the board holds.
        for (piece* p : b.game.all_pieces) {
            EXPECT_FALSE(made.test_zone(&b.game, &b.seer_ability, b.seer, p, p->controller, p->zone));
            EXPECT_FALSE(made.test_player(&b.game, &b.seer_ability, p, p->controller));
        }
    }
}

// Without an ability (the spawn-piece test of a spawn-point condition asks
// so) a test that needs it accepts no piece; the others answer as with one.
TEST(PieceConditionClasses, WithoutAnAbilityTheTestsThatNeedOneAcceptNothing) {
    // No context is set here, unlike the first test; the comparison below only needs the ability
    // to be present or absent.
    condition_board b;
    for (const piece_condition_class& c : every_class()) {
        SCOPED_TRACE(c.type_name);
        // A row marked reads_ability must pass no piece when asked with nullptr. For the other
        // rows, the list of passing pieces must be the same with Seer's ability as with none,
        // which shows those tests ignore the ability on this board.
        if (c.reads_ability) {
            EXPECT_EQ(std::vector<std::string>(), b.passing(*c.made, nullptr));
        } else {
            EXPECT_EQ(b.passing(*c.made, &b.seer_ability), b.passing(*c.made, nullptr));
        }
    }
}

}  // namespace
