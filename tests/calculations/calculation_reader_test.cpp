/*
 * Tests create_calculation, which builds a calculation from a named child element of an XML holder
 * or returns null with a printed message. read wraps the given inner XML in a holder element and
 * parses it with TinyXML. It then calls create_calculation for the amount_calculation child while
 * stdout is captured, and returns both the object made and the text printed. element builds that
 * child with an id and any further child elements. The tests cover the refusals, the parsing of
 * numbers and their defaults, the mapping from each type name to its class, type id and
 * description, and the reading of piece-filter conditions.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "calculations/ability_x_payment.h"
#include "calculations/aspect_type_count_match_pieces.h"
#include "calculations/calculation.h"
#include "calculations/calculation_reader.h"
#include "calculations/context_zone_conquest_value.h"
#include "calculations/discrete_value.h"
#include "calculations/num_match_pieces.h"
#include "calculations/num_per_multiple_match_pieces.h"
#include "calculations/parent_ability_x_payment.h"
#include "calculations/piece_attribute.h"
#include "calculations/power_match_pieces.h"
#include "conditions/condition.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "support/condition_board.h"

namespace {

// The exact text, newline included, printed once for each refused amount_calculation element.
const char refused[] = "Could not create calculation for tag amount_calculation\n";

// What create_calculation makes of the holder's amount_calculation child
// (given as the holder's inner XML), and what it prints.
struct read_result {
    // Owns what the reader made, so each case frees its calculation; null when the element was
    // refused.
    std::unique_ptr<calculation> made;
    std::string printed;
};

read_result read(const std::string& inner) {
    // Name tables are set up before each read, so lookups from names to ids are ready however the
    // tests are ordered.
    init_name_tables();
    TiXmlDocument doc;
    // The inner XML becomes the holder's children; an empty inner string gives a holder with no
    // child at all.
    doc.Parse(("<holder>" + inner + "</holder>").c_str());
    read_result r;
    testing::internal::CaptureStdout();
    // reset takes ownership of the raw pointer the reader returns.
    r.made.reset(create_calculation(doc.RootElement(), "amount_calculation"));
    r.printed = testing::internal::GetCapturedStdout();
    return r;
}

// The id comes first, followed by any children as given, for example element("X", "<val>3</val>").
std::string element(const std::string& id, const std::string& children = "") {
    return "<amount_calculation><id>" + id + "</id>" + children + "</amount_calculation>";
}

template <typename T>
const T* as(const read_result& r) {
    // dynamic_cast yields null both when nothing was made and when the made object is of another
    // class.
    return dynamic_cast<const T*>(r.made.get());
}

// Elements the reader refuses: null and the message, never an exit.
TEST(CalculationReader, BadElementsGiveNullAndTheMessage) {
    // Each row is refused: missing or misspelt ids, wrong letter case, an id from another
    // vocabulary, and required numbers that are absent or empty. A count per group needs both num
    // and multiple, while the zone conquest value and aspect type count need their multiplier.
    const std::string refused_elements[] = {
        "",  // no such child
        "<other_calculation><id>CALCULATION_TYPE_NUM_ATTACK_DICE</id></other_calculation>",
        "<amount_calculation><val>3</val></amount_calculation>",  // no id
        element(""),
        element("calculation_type_discrete_value", "<val>3</val>"),  // letter case counts
        element("CONDITION_TYPE_PIECE_IN_PLAY"),                      // another vocabulary
        element("CALCULATION_TYPE_DISCRETE_VALUE"),
        element("CALCULATION_TYPE_DISCRETE_VALUE", "<val></val>"),
        element("CALCULATION_TYPE_PIECE_ATTRIBUTE"),
        element("CALCULATION_TYPE_PIECE_ATTRIBUTE", "<val/>"),
        element("CALCULATION_TYPE_NUM_PER_MULTIPLE_MATCH_PIECES", "<num>1</num>"),
        element("CALCULATION_TYPE_NUM_PER_MULTIPLE_MATCH_PIECES", "<multiple>2</multiple>"),
        element("CALCULATION_TYPE_NUM_PER_MULTIPLE_MATCH_PIECES", "<num></num><multiple>2</multiple>"),
        element("CALCULATION_TYPE_CONTEXT_ZONE_CONQUEST_VALUE"),
        element("CALCULATION_TYPE_CONTEXT_ZONE_CONQUEST_VALUE", "<multiplier></multiplier>"),
        element("CALCULATION_TYPE_ASPECT_TYPE_COUNT_MATCH_PIECES"),
        element("CALCULATION_TYPE_ASPECT_TYPE_COUNT_MATCH_PIECES", "<multiplier/><piece_conditions/>"),
        // Values come from child elements only, never from attributes.
        "<amount_calculation id=\"CALCULATION_TYPE_NUM_ATTACK_DICE\"/>",
    };
    // Every refusal prints the same single message and still returns normally.
    for (const std::string& inner : refused_elements) {
        read_result r = read(inner);
        EXPECT_EQ(nullptr, r.made) << inner;
        EXPECT_EQ(refused, r.printed) << inner;
    }
    // A holder that is missing altogether.
    testing::internal::CaptureStdout();
    // A null holder is refused too, and the message names whichever tag was asked for.
    EXPECT_EQ(nullptr, create_calculation(nullptr, "cost_calculation"));
    EXPECT_EQ("Could not create calculation for tag cost_calculation\n", testing::internal::GetCapturedStdout());
}

// The numbers the reader takes from an element, and its defaults.
TEST(CalculationReader, NumbersAreReadAsDecimalTextWithTheirDefaults) {
    condition_board b;
    struct number_case {
        std::string xml;
        std::function<bool(const read_result&)> check;
    };
    // Builds a check that evaluates the made calculation with Seer's ability as asker and Seer in
    // the extra.
    auto value_is = [&b](int expected) {
        return [&b, expected](const read_result& r) {
            return r.made != nullptr &&
                   r.made->evaluate(&b.game, &b.seer_ability, calculation_extra::of_piece(b.seer)) == expected;
        };
    };
    // Numbers are read as decimal text: leading blanks are skipped and trailing text ignored ("
    // -2x" gives -2), non-numeric text gives 0, only the first val counts, and overflow clamps to
    // INT_MAX. A missing or empty optional number takes its default: a multiplier of 1 or an
    // additional amount of 0.
    const number_case cases[] = {
        {element("CALCULATION_TYPE_DISCRETE_VALUE", "<val> -2x</val>"), value_is(-2)},
        {element("CALCULATION_TYPE_DISCRETE_VALUE", "<val>three</val>"), value_is(0)},
        {element("CALCULATION_TYPE_DISCRETE_VALUE", "<val>+7</val><val>9</val><other>1</other>"), value_is(7)},
        {element("CALCULATION_TYPE_DISCRETE_VALUE", "<val>99999999999</val>"), value_is(INT_MAX)},
        {element("CALCULATION_TYPE_POWER_MATCH_PIECES"),
         [](const read_result& r) { return as<power_match_pieces>(r)->multiplier == 1; }},
        {element("CALCULATION_TYPE_POWER_MATCH_PIECES", "<multiplier></multiplier>"),
         [](const read_result& r) { return as<power_match_pieces>(r)->multiplier == 1; }},
        {element("CALCULATION_TYPE_POWER_MATCH_PIECES", "<multiplier>-3</multiplier>"),
         [](const read_result& r) { return as<power_match_pieces>(r)->multiplier == -3; }},
        {element("CALCULATION_TYPE_ABILITY_X_PAYMENT"),
         [](const read_result& r) { return as<ability_x_payment>(r)->additional == 0; }},
        {element("CALCULATION_TYPE_ABILITY_X_PAYMENT", "<additional></additional>"),
         [](const read_result& r) { return as<ability_x_payment>(r)->additional == 0; }},
        {element("CALCULATION_TYPE_ABILITY_X_PAYMENT", "<additional>2</additional>"),
         [](const read_result& r) { return as<ability_x_payment>(r)->additional == 2; }},
        {element("CALCULATION_TYPE_PARENT_ABILITY_X_PAYMENT"),
         [](const read_result& r) { return as<parent_ability_x_payment>(r)->additional == 0; }},
        {element("CALCULATION_TYPE_PARENT_ABILITY_X_PAYMENT", "<additional>-1</additional>"),
         [](const read_result& r) { return as<parent_ability_x_payment>(r)->additional == -1; }},
        {element("CALCULATION_TYPE_PIECE_ATTRIBUTE", "<val>PIECE_ATTRIBUTE_LIFE</val>"),
         [](const read_result& r) { return as<piece_attribute>(r)->val == PIECE_ATTRIBUTE_LIFE; }},
        // A name that is no piece attribute: a piece attribute that gives 0.
        {element("CALCULATION_TYPE_PIECE_ATTRIBUTE", "<val>PIECE_ATTRIBUTE_SPEED</val>"),
         [&value_is](const read_result& r) { return as<piece_attribute>(r)->val == -1 && value_is(0)(r); }},
        {element("CALCULATION_TYPE_NUM_PER_MULTIPLE_MATCH_PIECES", "<num>3</num><multiple>2</multiple>"),
         [](const read_result& r) {
             // The fields read back show the two numbers kept apart, and an absent filter gives an
             // empty condition list.
             const num_per_multiple_match_pieces* c = as<num_per_multiple_match_pieces>(r);
             return c->num == 3 && c->multiple == 2 && c->piece_conditions.empty();
         }},
        {element("CALCULATION_TYPE_CONTEXT_ZONE_CONQUEST_VALUE", "<multiplier>-2</multiplier>"),
         [](const read_result& r) { return as<context_zone_conquest_value>(r)->multiplier == -2; }},
        {element("CALCULATION_TYPE_ASPECT_TYPE_COUNT_MATCH_PIECES", "<multiplier>2</multiplier>"),
         [](const read_result& r) { return as<aspect_type_count_match_pieces>(r)->multiplier == 2; }},
        // Without a filter every piece of both warbands counts.
        {element("CALCULATION_TYPE_NUM_MATCH_PIECES"), value_is(15)},
        {element("CALCULATION_TYPE_POWER_MATCH_PIECES"), value_is(0)},
    };
    // A calculation that is made prints nothing at all.
    for (const number_case& c : cases) {
        read_result r = read(c.xml);
        EXPECT_EQ("", r.printed) << c.xml;
        EXPECT_TRUE(r.made != nullptr && c.check(r)) << c.xml;
    }
}

// Every type name builds its own class, with its own description and the
// tag every calculation has.
TEST(CalculationReader, EveryTypeNameBuildsItsClass) {
    // Listed in type-id order, since expected_type counts up from 1 through this table. The
    // descriptions are compared as exact strings, trailing space included.
    const std::pair<const char*, const char*> described[] = {
        {"CALCULATION_TYPE_NUM_ATTACK_DICE", "num attack dice"},
        {"CALCULATION_TYPE_NUM_MATCH_PIECES", "Num match pieces"},
        {"CALCULATION_TYPE_DISCRETE_VALUE", "discrete value"},
        {"CALCULATION_TYPE_LOCAL_CELL_CONQUEST_VALUE", "Reroll dice == scoring cell value"},
        {"CALCULATION_TYPE_POWER_MATCH_PIECES", "power match pieces"},
        {"CALCULATION_TYPE_PARENT_ABILITY_X_PAYMENT", "parent ability x payment"},
        {"CALCULATION_TYPE_ABILITY_X_PAYMENT", "ability x payment"},
        {"CALCULATION_TYPE_PIECE_ATTRIBUTE", "piece attribute"},
        {"CALCULATION_TYPE_PREVIOUS_ABILITY_IN_COMBINED_CONTEXT_PIECE_SPAWN_COST",
         "previous ability in combined context piece spawn cost"},
        {"CALCULATION_TYPE_COMBINED_VICTORY_POINTS", "Combined victory point totals"},
        {"CALCULATION_TYPE_INITIATIVE_DIE_ROLL_RESULT", "initiative die roll"},
        {"CALCULATION_TYPE_CONTEXT_DAMAGE_ASSIGNED", "context damage assigned"},
        {"CALCULATION_TYPE_NUM_PER_MULTIPLE_MATCH_PIECES", "num per multiple match pieces"},
        {"CALCULATION_TYPE_CONTEXT_COMBINED_POWER_LOCAL_ALLIES", "context combined total power local allies"},
        {"CALCULATION_TYPE_ROLLED_COMBAT_DAMAGE", "rolled combat damage"},
        {"CALCULATION_TYPE_CONTEXT_ZONE_CONQUEST_VALUE", "context scoring cell value"},
        {"CALCULATION_TYPE_EXCESS_COMBAT_DAMAGE_OVER_NUM_DICE_ROLLED", "excess combat damage over num attack dice"},
        {"CALCULATION_TYPE_VICTORY_POINTS_ABILITY_OWNING_PIECE_CONTROLLER",
         "Victory points for ability owning piece controller "},
        {"CALCULATION_TYPE_ASPECT_TYPE_COUNT_MATCH_PIECES", "aspect type count match pieces"},
        {"CALCULATION_TYPE_D6_ROLL_RESULT", "d6 roll"},
        {"CALCULATION_TYPE_INITIATIVE_VALUE", "initiative die roll"},
        {"CALCULATION_TYPE_INITIATIVE_VALUES_DIFFERENCE", "initiative values difference"},
        {"CALCULATION_TYPE_PARENT_ABILITY_CONTEXT_PIECE_SPAWN_COST", "parent ability context piece spawn cost"},
    };
    int expected_type = 1;
    for (const auto& d : described) {
        // All number children are supplied so no type is refused for a missing number; types that
        // need none ignore the extras.
        read_result r =
            read(element(d.first, "<val>1</val><num>1</num><multiple>1</multiple><multiplier>1</multiplier>"));
        ASSERT_NE(nullptr, r.made) << d.first;
        EXPECT_EQ(expected_type, r.made->type_id) << d.first;
        // The name table agrees with the id each class sets.
        EXPECT_EQ(calculation_type_from_name(d.first), r.made->type_id);
        EXPECT_EQ(d.second, r.made->get_description());
        EXPECT_EQ("{UNKNOWN}", r.made->get_tag());
        ++expected_type;
    }
    // The reader names exactly these types as the ones it reads.
    std::vector<std::string> names;
    for (const auto& d : described) names.push_back(d.first);
    // Comparing vectors checks the same names in the same order, with none missing or extra.
    EXPECT_EQ(names, calculation_type_names_read());
}

// The conditions of a piece filter are read in document order; one that
// gives no condition is reported and left out, and the calculation is still
// made.
TEST(CalculationReader, FilterConditionsAreReadAndFailuresSkipped) {
    // Of the four children of piece_conditions, the <other/> element is passed over and the empty
    // <condition/> fails.
    read_result r = read(element("CALCULATION_TYPE_NUM_MATCH_PIECES",
                                 "<piece_conditions><condition><id>CONDITION_TYPE_PIECE_IN_PLAY</id></condition>"
                                 "<other/><condition/><condition><id>CONDITION_TYPE_PIECE_IS_ENEMY</id></condition>"
                                 "</piece_conditions>"));
    ASSERT_NE(nullptr, as<num_match_pieces>(r));
    const condition_list& filter = as<num_match_pieces>(r)->piece_conditions;
    ASSERT_EQ(2u, filter.size());
    EXPECT_EQ(CONDITION_TYPE_PIECE_IN_PLAY, filter[0]->type_id);
    EXPECT_EQ(CONDITION_TYPE_PIECE_IS_ENEMY, filter[1]->type_id);
    // Exactly one message, so the non-condition child is passed over without a report.
    EXPECT_EQ("Could not parse condition under piece_conditions\n", r.printed);
    // The test frees the filter's conditions itself; the unique_ptr frees only the calculation
    // object.
    for (condition* c : filter) delete c;
    // A count per group refused for a missing number reads no condition.
    r = read(element("CALCULATION_TYPE_NUM_PER_MULTIPLE_MATCH_PIECES",
                     "<num>1</num><piece_conditions><condition/></piece_conditions>"));
    // Refused for the missing multiple, and the output holds just the refusal, so the empty
    // condition is never reported.
    EXPECT_EQ(nullptr, r.made);
    EXPECT_EQ(refused, r.printed);
}

}  // namespace
