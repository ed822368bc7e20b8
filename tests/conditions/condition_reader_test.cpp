// The condition elements of piece files: lists, single conditions, the ways
// a type takes its values, the messages of failures and the nesting bound.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <tinyxml.h>
#include <unistd.h>

#include "calculations/calculation.h"
#include "calculations/discrete_value.h"
#include "calculations/num_match_pieces.h"
#include "conditions/condition.h"
#include "conditions/condition_reader.h"
#include "conditions/in_a_spawn_phase.h"
#include "conditions/match_piece_in_play.h"
#include "conditions/match_pieces.h"
#include "conditions/piece_aspect_cost_equals.h"
#include "conditions/piece_aspect_cost_ge_than.h"
#include "conditions/piece_current_cost_le_than.h"
#include "conditions/piece_current_zone_match_conds.h"
#include "conditions/piece_is_of_aspect.h"
#include "conditions/piece_is_of_lineage.h"
#include "conditions/piece_name_equals.h"
#include "conditions/piece_power_le_than.h"
#include "conditions/piece_spawn_cost_equals_ability_x_payment.h"
#include "conditions/piece_spawn_cost_highest.h"
#include "conditions/piece_spawn_cost_le_than.h"
#include "conditions/piece_is_x_cells_away.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/piece.h"
#include "support/condition_board.h"
#include "support/condition_tree.h"
#include "support/log_capture.h"

namespace {

// Frees a condition made by the reader with everything nested in it (the
// reader's conditions are never freed by their holders).
void free_condition(condition* c) { delete_condition_tree(c); }

void free_conditions(const condition_list& list) { delete_condition_trees(list); }

// A document whose root holds the given inner XML.
struct holder {
    TiXmlDocument doc;
    explicit holder(const std::string& inner) {
        init_name_tables();
        doc.Parse(("<ability>" + inner + "</ability>").c_str());
    }
    const TiXmlElement* root() const { return doc.RootElement(); }
};

std::string entry(const std::string& id, const std::string& children = "") {
    return "<condition><id>" + id + "</id>" + children + "</condition>";
}

std::string piece_list(const std::string& entries) {
    return "<piece_conditions>" + entries + "</piece_conditions>";
}

// What reading a list printed and logged.
struct list_result {
    condition_list made;
    std::string printed;
    std::string logged;
};

list_result read_list(const std::string& inner, const std::string& tag = "piece_conditions") {
    holder h(inner);
    list_result r;
    log_capture log;
    testing::internal::CaptureStdout();
    r.made = parse_conditions(h.root(), tag);
    r.printed = testing::internal::GetCapturedStdout();
    r.logged = log.text();
    return r;
}

const char unparsed[] = "Could not parse condition under piece_conditions\n";

TEST(ConditionReader, ListKeepsDocumentOrderAndLeavesOutWhatGivesNoCondition) {
    list_result r = read_list(piece_list(
        entry("CONDITION_TYPE_PIECE_IS_ENEMY") + "<other><id>CONDITION_TYPE_PIECE_ANY</id></other>" +
        entry("CONDITION_TYPE_SPAWN_POINT") + "<condition><val>3</val></condition>" +
        entry("CONDITION_TYPE_PIECE_SPAWN_COST_HIGHEST",
              piece_list(entry("CONDITION_TYPE_PIECE_IS_CREATURE") + entry("condition_type_piece_in_play") +
                         entry("CONDITION_TYPE_PIECE_IN_PLAY"))) +
        entry("CONDITION_TYPE_PIECE_POWER_GE_THAN", "<val>3</val>") + entry("CONDITION_TYPE_PIECE_IS_ALLY")));
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ENEMY, CONDITION_TYPE_PIECE_SPAWN_COST_HIGHEST,
                                CONDITION_TYPE_PIECE_IS_ALLY}),
              types_of(r.made));
    ASSERT_EQ(3u, r.made.size());
    const auto* highest = dynamic_cast<piece_spawn_cost_highest*>(r.made[1]);
    ASSERT_NE(nullptr, highest);
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_CREATURE, CONDITION_TYPE_PIECE_IN_PLAY}),
              types_of(highest->piece_conditions));
    // One report per failed entry, the nested one under its own container;
    // a missing id is not logged, a name with no class here is.
    EXPECT_EQ(std::string(unparsed) + unparsed + unparsed + unparsed, r.printed);
    EXPECT_EQ("No condition handler for cond_type CONDITION_TYPE_SPAWN_POINT: 5\n"
              "No condition handler for cond_type condition_type_piece_in_play: -1\n"
              "No condition handler for cond_type CONDITION_TYPE_PIECE_POWER_GE_THAN: 132\n",
              r.logged);
    free_conditions(r.made);

    // Only the first container of the name is read; a missing one is an
    // empty list, silently.
    r = read_list(piece_list(entry("CONDITION_TYPE_PIECE_ANY")) + piece_list(entry("CONDITION_TYPE_PIECE_IS_ALLY")));
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_ANY}), types_of(r.made));
    free_conditions(r.made);
    r = read_list(piece_list(entry("CONDITION_TYPE_PIECE_ANY")), "zone_conditions");
    EXPECT_TRUE(r.made.empty());
    EXPECT_EQ("", r.printed + r.logged);
}

TEST(ConditionReader, SingleConditionStandsUnderItsOwnName) {
    holder h("<piece_condition><id>CONDITION_TYPE_PIECE_IS_CREATURE</id></piece_condition>"
             "<trigger_condition><id>CONDITION_TYPE_SPAWN_POINT_MATCH_PIECE</id></trigger_condition>"
             "<empty_condition><id/></empty_condition>");
    log_capture log;
    testing::internal::CaptureStdout();
    condition* made = create_condition(h.root(), "piece_condition");
    EXPECT_EQ(nullptr, create_condition(h.root(), "cell_condition"));
    EXPECT_EQ(nullptr, create_condition(h.root(), "empty_condition"));
    EXPECT_EQ(nullptr, create_condition(h.root(), "trigger_condition"));
    EXPECT_EQ(nullptr, create_condition(nullptr, "piece_condition"));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ("No condition handler for cond_type CONDITION_TYPE_SPAWN_POINT_MATCH_PIECE: 7\n", log.text());
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(CONDITION_TYPE_PIECE_IS_CREATURE, made->type_id);
    free_condition(made);
}

// Every named situation, piece and player type builds its class; the names
// made by other means give the log line and no condition.
TEST(ConditionReader, EveryHandledTypeNameBuildsItsClass) {
    const std::set<int> made_elsewhere = {
        CONDITION_TYPE_SPAWN_POINT,          CONDITION_TYPE_SPAWN_POINT_MATCH_PIECE,
        CONDITION_TYPE_SPAWN_POINT_ABILITIES_ONLY, CONDITION_TYPE_PIECE_POWER_GE_THAN,
        CONDITION_TYPE_PIECE_LIFE_GE_THAN,   CONDITION_TYPE_PIECE_LIFE_EQUALS,
        CONDITION_TYPE_PIECE_DEFENSE_GE_THAN, CONDITION_TYPE_PIECE_DEFENSE_EQUALS,
        CONDITION_TYPE_PIECE_NAME_CONTAINS};
    const std::string children =
        "<val>1</val><num_to_match>1</num_to_match><exact_num_match>true</exact_num_match>"
        "<owner_controller_only>false</owner_controller_only>"
        "<cost_calculation><id>CALCULATION_TYPE_DISCRETE_VALUE</id><val>2</val></cost_calculation>";
    init_name_tables();
    int situation = 0, piece_types = 0, player_types = 0;
    for (const auto& named : condition_type_map) {
        const int id = named.second;
        const bool handled_family = id < 30 || (id >= 100 && id < 190) || id >= 400;
        if (!handled_family) continue;
        holder h("<c><id>" + named.first + "</id>" + children + "</c>");
        log_capture log;
        condition* made = create_condition(h.root(), "c");
        if (made_elsewhere.count(id) != 0) {
            EXPECT_EQ(nullptr, made) << named.first;
            EXPECT_EQ("No condition handler for cond_type " + named.first + ": " + std::to_string(id) + "\n",
                      log.text());
            continue;
        }
        ASSERT_NE(nullptr, made) << named.first;
        EXPECT_EQ(id, made->type_id) << named.first;
        EXPECT_EQ("", log.text()) << named.first;
        (id < 30 ? situation : id < 400 ? piece_types : player_types) += 1;
        free_condition(made);
    }
    // With piece_none, which no name reaches, the reader knows 25, 70 and 2
    // of these types.
    EXPECT_EQ(25, situation);
    EXPECT_EQ(69, piece_types);
    EXPECT_EQ(2, player_types);
}

// The names the reader reports as read are vocabulary names, each once, and
// every vocabulary name outside them gets the log line of a type without a
// handler (read before any child, so the bare id is enough).
TEST(ConditionReader, TheTypeNamesReadAreThoseWithAHandler) {
    init_name_tables();
    const std::vector<std::string> read = condition_type_names_read();
    const std::set<std::string> read_set(read.begin(), read.end());
    EXPECT_EQ(read.size(), read_set.size());
    for (const std::string& name : read) EXPECT_EQ(1u, condition_type_map.count(name)) << name;
    int unread = 0;
    for (const auto& named : condition_type_map) {
        if (read_set.count(named.first) != 0) continue;
        ++unread;
        holder h("<c><id>" + named.first + "</id></c>");
        log_capture log;
        EXPECT_EQ(nullptr, create_condition(h.root(), "c")) << named.first;
        EXPECT_EQ("No condition handler for cond_type " + named.first + ": " + std::to_string(named.second) + "\n",
                  log.text());
    }
    EXPECT_EQ(9, unread);
    for (const char* sample : {"CONDITION_TYPE_ZONE_ANY", "CONDITION_TYPE_TRIGGER_TURN_ENDED",
                               "CONDITION_TYPE_PLAYER_IS_ABILITY_CONTROLLER", "CONDITION_TYPE_HAS_TRIPLE"})
        EXPECT_EQ(1u, read_set.count(sample)) << sample;
}

TEST(ConditionReader, ValuesAreTakenAsEachTypeReadsThem) {
    condition_board b;
    auto made = [](const std::string& id, const std::string& children) {
        holder h("<c><id>" + id + "</id>" + children + "</c>");
        return create_condition(h.root(), "c");
    };
    auto power_bound = [&made](const std::string& children) {
        condition* c = made("CONDITION_TYPE_PIECE_POWER_LE_THAN", children);
        const int val = c == nullptr ? -999 : dynamic_cast<piece_power_le_than*>(c)->val;
        delete c;
        return val;
    };
    // A direct value: read as atoi reads it; missing or empty, no condition.
    EXPECT_EQ(12, power_bound("<val>12ab</val>"));
    EXPECT_EQ(0, power_bound("<val>ab</val>"));
    EXPECT_EQ(-4, power_bound("<val> -4</val>"));
    EXPECT_EQ(5, power_bound("<val>5</val><val>7</val>"));
    EXPECT_EQ(-999, power_bound(""));
    EXPECT_EQ(-999, power_bound("<val/>"));
    EXPECT_EQ(-999, power_bound("<value>3</value>"));

    condition* c = made("CONDITION_TYPE_PIECE_IS_OF_ASPECT", "<val>ASPECT_PASSION</val>");
    EXPECT_EQ(ASPECT_PASSION, dynamic_cast<piece_is_of_aspect*>(c)->val);
    delete c;
    c = made("CONDITION_TYPE_PIECE_IS_OF_ASPECT", "<val>aspect_passion</val>");
    EXPECT_EQ(ASPECT_NONE, dynamic_cast<piece_is_of_aspect*>(c)->val);
    delete c;
    c = made("CONDITION_TYPE_PIECE_IS_OF_LINEAGE", "<val>LINEAGE_IXILAR</val>");
    EXPECT_EQ(LINEAGE_IXILAR, dynamic_cast<piece_is_of_lineage*>(c)->val);
    delete c;
    c = made("CONDITION_TYPE_PIECE_NAME_EQUALS", "<val>Reed Stalker</val>");
    EXPECT_EQ("Reed Stalker", dynamic_cast<piece_name_equals*>(c)->val);
    delete c;

    // Aspect letters: capitals only; an empty element counts nothing.
    c = made("CONDITION_TYPE_PIECE_ASPECT_COST_EQUALS", "<val>VVfP</val>");
    const auto* counts = dynamic_cast<piece_aspect_cost_equals*>(c);
    EXPECT_EQ((std::vector<int>{2, 0, 0, 1}),
              (std::vector<int>{counts->valor, counts->fear, counts->madness, counts->passion}));
    delete c;
    c = made("CONDITION_TYPE_PIECE_ASPECT_COST_GE_THAN", "<val/>");
    const auto* bounds = dynamic_cast<piece_aspect_cost_ge_than*>(c);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}),
              (std::vector<int>{bounds->valor, bounds->fear, bounds->madness, bounds->passion}));
    delete c;

    // Optional and required values.
    c = made("CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS_ABILITY_X_PAYMENT", "");
    EXPECT_EQ(0, dynamic_cast<piece_spawn_cost_equals_ability_x_payment*>(c)->additional_cost);
    delete c;
    c = made("CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS_ABILITY_X_PAYMENT", "<additional_cost>2</additional_cost>");
    EXPECT_EQ(2, dynamic_cast<piece_spawn_cost_equals_ability_x_payment*>(c)->additional_cost);
    delete c;
    c = made("CONDITION_TYPE_IN_A_SPAWN_PHASE", "<owner_controller_only>TRUE</owner_controller_only>");
    EXPECT_TRUE(dynamic_cast<in_a_spawn_phase*>(c)->owner_controller_only);
    delete c;
    c = made("CONDITION_TYPE_PIECE_IS_X_CELLS_AWAY", "<val>2</val>");
    EXPECT_EQ(2, dynamic_cast<piece_is_x_cells_away*>(c)->val);
    delete c;
    c = made("CONDITION_TYPE_MATCH_PIECES",
             "<num_to_match>2</num_to_match><exact_num_match>1</exact_num_match>" +
                 piece_list(entry("CONDITION_TYPE_PIECE_IS_ENEMY")));
    const auto* match = dynamic_cast<match_pieces*>(c);
    EXPECT_EQ(2, match->num_to_match);
    EXPECT_FALSE(match->exact_num_match);  // only "true" is true
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ENEMY}), types_of(match->piece_conditions));
    free_condition(c);
    // A missing list container: an empty list, the condition still made.
    c = made("CONDITION_TYPE_PIECE_CURRENT_ZONE_MATCH_CONDS", "");
    ASSERT_NE(nullptr, c);
    EXPECT_TRUE(dynamic_cast<piece_current_zone_match_conds*>(c)->zone_conditions.empty());
    delete c;
}

// A calculation child is read by the calculation reader, whose own piece
// filter is read by this reader; without a calculation the condition is
// still made and passes no piece.
TEST(ConditionReader, CalculationChildrenAndTheirFilters) {
    condition_board b;
    b.seer->spawn_cost = 2;
    holder h("<with>" + entry("CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN",
                              "<cost_calculation><id>CALCULATION_TYPE_NUM_MATCH_PIECES</id>" +
                                  piece_list(entry("CONDITION_TYPE_PIECE_IS_LOCATION") + "<condition/>") +
                                  "</cost_calculation>") +
             "</with><without>" + entry("CONDITION_TYPE_PIECE_CURRENT_COST_LE_THAN") +
             entry("CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN", "<cost_calculation><id>x</id></cost_calculation>") +
             "</without>");
    testing::internal::CaptureStdout();
    condition_list with = parse_conditions(h.root(), "with");
    condition_list without = parse_conditions(h.root(), "without");
    EXPECT_EQ(std::string(unparsed) + "Could not create calculation for tag cost_calculation\n"
                                      "Could not create calculation for tag cost_calculation\n",
              testing::internal::GetCapturedStdout());
    ASSERT_EQ(1u, with.size());
    // Two locations on the board: a cost of 2 passes, 3 does not.
    EXPECT_TRUE(with[0]->test_piece(&b.game, &b.seer_ability, b.seer));
    b.seer->spawn_cost = 3;
    EXPECT_FALSE(with[0]->test_piece(&b.game, &b.seer_ability, b.seer));
    ASSERT_EQ(2u, without.size());
    for (condition* c : without) {
        EXPECT_FALSE(c->test_piece(&b.game, &b.seer_ability, b.seer));
        EXPECT_FALSE(c->test_piece(&b.game, nullptr, b.scout));
    }
    free_conditions(with);
    free_conditions(without);
}

// Conditions nested max_condition_nesting deep are read; one more level is
// reported as an entry that gives no condition, however deep the file goes.
TEST(ConditionReader, NestingIsBounded) {
    auto nested = [](int depth) {
        std::string xml = entry("CONDITION_TYPE_PIECE_IS_CREATURE");
        for (int i = 1; i < depth; ++i) xml = entry("CONDITION_TYPE_PIECE_SPAWN_COST_HIGHEST", piece_list(xml));
        return piece_list(xml);
    };
    auto depth_of = [](const condition_list& list) {
        int depth = 0;
        const condition_list* level = &list;
        while (level->size() == 1) {
            ++depth;
            const auto* h = dynamic_cast<piece_spawn_cost_highest*>((*level)[0]);
            if (h == nullptr) break;
            level = &h->piece_conditions;
        }
        return depth;
    };
    list_result r = read_list(nested(max_condition_nesting));
    EXPECT_EQ(max_condition_nesting, depth_of(r.made));
    EXPECT_EQ("", r.printed);
    free_conditions(r.made);

    // Each read starts afresh: the full depth is read again after a deeper
    // file.
    for (int depth : {max_condition_nesting + 1, 200, max_condition_nesting}) {
        r = read_list(nested(depth));
        EXPECT_EQ(max_condition_nesting, depth_of(r.made)) << depth;
        EXPECT_EQ(depth > max_condition_nesting ? unparsed : "", r.printed) << depth;
        free_conditions(r.made);
    }
}

// A required child that is missing or empty ends the program with code 25
// after its message, which names the element, also inside a list.
TEST(ConditionReaderDeathTest, MissingRequiredValuesEndTheProgram) {
    struct fatal_case {
        std::string id;
        std::string children;
        std::string message;
    };
    const fatal_case cases[] = {
        {"CONDITION_TYPE_MATCH_PIECES", "<exact_num_match>true</exact_num_match>",
         "Could not find int value with name num_to_match in element <condition>"},
        {"CONDITION_TYPE_MATCH_PIECES", "<num_to_match/><exact_num_match>true</exact_num_match>",
         "Could not find int value with name num_to_match in element <condition>"},
        {"CONDITION_TYPE_CONTROL_MATCH_PIECES", "<num_to_match>1</num_to_match>",
         "Could not find bool value with name exact_num_match in element <condition>"},
        {"CONDITION_TYPE_IN_A_SPAWN_PHASE", "", "Could not find bool value with name owner_controller_only in element <condition>"},
        {"CONDITION_TYPE_PIECE_IS_X_CELLS_AWAY", "", "Could not find int value with name val in element <condition>"},
        {"CONDITION_TYPE_PIECE_ASPECT_COST_EQUALS", "", "Could not find string val in element <condition>"},
    };
    for (const fatal_case& f : cases) {
        holder h(piece_list(entry(f.id, f.children)));
        EXPECT_EXIT(
            {
                dup2(2, 1);
                parse_conditions(h.root(), "piece_conditions");
            },
            ::testing::ExitedWithCode(25), f.message)
            << f.id << f.children;
    }
}

}  // namespace
