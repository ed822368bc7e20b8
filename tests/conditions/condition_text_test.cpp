// The text form of piece conditions: splitting and trimming, the conditions
// offered, their values and the messages for bad items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculations/calculation.h"
#include "conditions/condition_text.h"
#include "conditions/piece_aspect_cost_equals.h"
#include "conditions/piece_is_of_aspect.h"
#include "conditions/piece_is_of_lineage.h"
#include "conditions/piece_life_le_than.h"
#include "conditions/piece_name_contains.h"
#include "conditions/piece_power_equals.h"
#include "conditions/piece_spawn_cost_equals.h"
#include "conditions/piece_spawn_cost_le_than.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/piece.h"
#include "support/condition_board.h"

namespace {

// Owns the conditions one parse made and deletes them when it goes out of scope; a
// spawn-cost-at-most condition also has its cost calculation deleted first, because that pointer
// is read out of the condition and would be gone once the condition itself is deleted.
struct parsed {
    condition_list made;
    std::string printed;
    ~parsed() {
        for (condition* c : made) {
            if (auto* le = dynamic_cast<piece_spawn_cost_le_than*>(c)) delete le->cost_calculation;
            delete c;
        }
    }
};

// Name tables are set up before each parse. Stdout is captured around the call so that every
// message parse_condition_string prints can be compared word for word; GetCapturedStdout ends the
// capture.
void parse(const std::string& expression, parsed& out) {
    init_name_tables();
    testing::internal::CaptureStdout();
    out.made = parse_condition_string(expression);
    out.printed = testing::internal::GetCapturedStdout();
}

// Each row gives the type ids of the conditions made, in item order, and the exact text printed.
// The rows show that empty items between colons are skipped silently, while an item of only spaces
// trims to an empty name and is reported. Names are matched case-sensitively after trimming tabs,
// spaces and line ends. Text after the value is ignored by conditions that take none. A bad value
// drops only its own item: "+2" passes, while "3;4", "2.5", "1 2" and an integer too large to fit
// are refused.
TEST(ConditionText, ItemsAreSplitTrimmedAndReportedInOrder) {
    struct row {
        std::string expression;
        std::vector<int> types;
        std::string printed;
    };
    // Names known but not offered as piece conditions print "No condition type" with their id and
    // are skipped.
    const std::vector<row> rows = {
        {"", {}, ""},
        {":::", {}, ""},
        {"CONDITION_TYPE_PIECE_IS_CREATURE::CONDITION_TYPE_PIECE_POWER_GE_THAN;3:",
         {CONDITION_TYPE_PIECE_IS_CREATURE, CONDITION_TYPE_PIECE_POWER_GE_THAN},
         ""},
        {" \tCONDITION_TYPE_PIECE_POWER_EQUALS ; 3 \r\n", {CONDITION_TYPE_PIECE_POWER_EQUALS}, ""},
        {"CONDITION_TYPE_PIECE_IS_CREATURE;anything at all;", {CONDITION_TYPE_PIECE_IS_CREATURE}, ""},
        {"condition_type_piece_is_creature", {}, "No such condition condition_type_piece_is_creature, skipping...\n"},
        {";CONDITION_TYPE_PIECE_IS_CREATURE", {}, "No such condition , skipping...\n"},
        {"CONDITION_TYPE_PIECE_ANY: :CONDITION_TYPE_PIECE_IS_LOCATION",
         {CONDITION_TYPE_PIECE_IS_LOCATION},
         "No condition type 100\nNo such condition , skipping...\n"},
        {"CONDITION_TYPE_PIECE_IN_PLAY:CONDITION_TYPE_ZONE_ANY:CONDITION_TYPE_SPAWN_POINT:"
         "CONDITION_TYPE_PLAYER_IS_ABILITY_CONTROLLER:CONDITION_TYPE_PIECE_ASPECT_COST_HIGHEST",
         {},
         "No condition type 117\nNo condition type 200\nNo condition type 5\nNo condition type 401\n"
         "No condition type 188\n"},
        {"CONDITION_TYPE_PIECE_POWER_EQUALS", {}, "Not a valid power value: \n"},
        {"CONDITION_TYPE_PIECE_POWER_EQUALS;3;4", {}, "Not a valid power value: 3;4\n"},
        {"CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN;two", {}, "Not a valid spawn cost value: two\n"},
        {"CONDITION_TYPE_PIECE_SPAWN_COST_GE_THAN;99999999999", {}, "Not a valid spawn cost value: 99999999999\n"},
        {"CONDITION_TYPE_PIECE_LIFE_LE_THAN;2.5", {}, "Not a valid life value: 2.5\n"},
        {"CONDITION_TYPE_PIECE_DEFENSE_EQUALS;1 2", {}, "Not a valid defense value: 1 2\n"},
        {"CONDITION_TYPE_PIECE_DEFENSE_GE_THAN;%s%n", {}, "Not a valid defense value: %s%n\n"},
        {"CONDITION_TYPE_PIECE_LIFE_LE_THAN;+2:CONDITION_TYPE_PIECE_LIFE_EQUALS;x:CONDITION_TYPE_PIECE_IS_CREATURE:"
         "CONDITION_TYPE_PIECE_IS_CREATURE",
         {CONDITION_TYPE_PIECE_LIFE_LE_THAN, CONDITION_TYPE_PIECE_IS_CREATURE, CONDITION_TYPE_PIECE_IS_CREATURE},
         "Not a valid life value: x\n"},
    };
    // A fresh parsed per row, so the conditions of one row are freed before the next row is
    // parsed.
    for (const row& r : rows) {
        parsed p;
        parse(r.expression, p);
        EXPECT_EQ(r.types, types_of(p.made)) << r.expression;
        EXPECT_EQ(r.printed, p.printed) << r.expression;
    }
}

// Every offered name with the value 2 must make exactly one condition of its own type, in the
// order given.
TEST(ConditionText, EveryOfferedConditionTakesItsValue) {
    const char* const offered[] = {
        "CONDITION_TYPE_PIECE_IS_OF_ASPECT",       "CONDITION_TYPE_PIECE_IS_NOT_OF_ASPECT",
        "CONDITION_TYPE_PIECE_IS_OF_LINEAGE",      "CONDITION_TYPE_PIECE_IS_NOT_OF_LINEAGE",
        "CONDITION_TYPE_PIECE_IS_CREATURE",        "CONDITION_TYPE_PIECE_IS_LOCATION",
        "CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN", "CONDITION_TYPE_PIECE_SPAWN_COST_GE_THAN",
        "CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS",  "CONDITION_TYPE_PIECE_POWER_LE_THAN",
        "CONDITION_TYPE_PIECE_POWER_GE_THAN",      "CONDITION_TYPE_PIECE_POWER_EQUALS",
        "CONDITION_TYPE_PIECE_LIFE_LE_THAN",       "CONDITION_TYPE_PIECE_LIFE_GE_THAN",
        "CONDITION_TYPE_PIECE_LIFE_EQUALS",        "CONDITION_TYPE_PIECE_DEFENSE_LE_THAN",
        "CONDITION_TYPE_PIECE_DEFENSE_GE_THAN",    "CONDITION_TYPE_PIECE_DEFENSE_EQUALS",
        "CONDITION_TYPE_PIECE_NAME_EQUALS",        "CONDITION_TYPE_PIECE_NAME_CONTAINS",
        "CONDITION_TYPE_PIECE_ASPECT_COST_EQUALS", "CONDITION_TYPE_PIECE_ASPECT_COST_GE_THAN",
    };
    std::string expression;
    std::vector<int> expected;
    for (const char* name : offered) {
        // Each item ends in a colon, so the expression also ends in an empty item, which must
        // print nothing.
        expression += std::string(name) + ";2:";
        // Tables are set up before condition_type_from_name, which needs them.
        init_name_tables();
        expected.push_back(condition_type_from_name(name));
    }
    parsed all;
    parse(expression, all);
    // 2 names no aspect and no lineage: each such item is named.
    EXPECT_EQ("Unknown name 2, read as ASPECT_NONE\nUnknown name 2, read as ASPECT_NONE\n"
              "Unknown name 2, read as LINEAGE_NONE\nUnknown name 2, read as LINEAGE_NONE\n",
              all.printed);
    EXPECT_EQ(expected, types_of(all.made));

    parsed p;
    // Checks how each kind of value is read. "fear" does not match ASPECT_FEAR and reads as
    // ASPECT_NONE. Outer spaces of a name are trimmed but the inner double space is kept. Aspect
    // costs count letters: "VVF" gives valor 2 and fear 1, while lower case counts nothing. The
    // spawn-cost value becomes a calculation.
    parse("CONDITION_TYPE_PIECE_IS_OF_ASPECT;ASPECT_FEAR:CONDITION_TYPE_PIECE_IS_OF_ASPECT;fear:"
          "CONDITION_TYPE_PIECE_IS_OF_LINEAGE;LINEAGE_IXILAR:CONDITION_TYPE_PIECE_POWER_EQUALS;-3:"
          "CONDITION_TYPE_PIECE_NAME_CONTAINS; Reed  Stalker :CONDITION_TYPE_PIECE_ASPECT_COST_EQUALS;VVF:"
          "CONDITION_TYPE_PIECE_ASPECT_COST_EQUALS;vvf:CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN;-2",
          p);
    // ASSERT stops the test here if fewer than eight were made, before made[7] is indexed.
    ASSERT_EQ(8u, p.made.size());
    EXPECT_EQ(ASPECT_FEAR, dynamic_cast<piece_is_of_aspect*>(p.made[0])->val);
    EXPECT_EQ(ASPECT_NONE, dynamic_cast<piece_is_of_aspect*>(p.made[1])->val);
    EXPECT_EQ(LINEAGE_IXILAR, dynamic_cast<piece_is_of_lineage*>(p.made[2])->val);
    EXPECT_EQ(-3, dynamic_cast<piece_power_equals*>(p.made[3])->val);
    EXPECT_EQ("Reed  Stalker", dynamic_cast<piece_name_contains*>(p.made[4])->val);
    const auto* vvf = dynamic_cast<piece_aspect_cost_equals*>(p.made[5]);
    EXPECT_EQ((std::vector<int>{2, 1, 0, 0}), (std::vector<int>{vvf->valor, vvf->fear, vvf->madness, vvf->passion}));
    const auto* lower = dynamic_cast<piece_aspect_cost_equals*>(p.made[6]);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}),
              (std::vector<int>{lower->valor, lower->fear, lower->madness, lower->passion}));
    // A board supplies the game that the calculation is evaluated against; -2 must come back
    // unchanged.
    condition_board b;
    EXPECT_EQ(-2, dynamic_cast<piece_spawn_cost_le_than*>(p.made[7])->cost_calculation->evaluate(
                      &b.game, nullptr, calculation_extra::none()));
}

// Tested without an ability, as the listing tests: a spawn cost of -1 has
// no activation to read an X from, so every piece passes.
TEST(ConditionText, SpawnCostOfMinusOneWithoutAnAbilityPassesEveryPiece) {
    condition_board b;
    // The seer's cost of 4 and the scout's cost of -1 differ, so an equality test that compared
    // costs would refuse at least one of them.
    b.seer->spawn_cost = 4;
    b.scout->spawn_cost = -1;
    parsed p;
    parse("CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS;-1", p);
    ASSERT_EQ(1u, p.made.size());
    // The names of the pieces the condition accepts with no ability must equal every name on the
    // board, in the board's order.
    EXPECT_EQ(b.all_names(), b.passing(*p.made[0], nullptr));
}

}  // namespace
