/*
 * Checks the global tables that turn enumeration names into integer values, and the display-text
 * tables indexed by those values. Each lookup takes only an exact name and gives its table's own
 * miss value for anything else. init_name_tables fills the tables and can run again with the same
 * result. A game_state built with true reads them without filling them; one built with false fills
 * them. Because the tables are shared globals, tests that clear them fill them again for later
 * tests.
 */
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "abilities/catalogue/ability_types.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"

namespace {

using lookup = std::function<std::int32_t(const std::string&)>;

// One lookup check: a table label for messages, the lookup function, the name, and the expected
// value.
struct lookup_case {
    const char* table;
    lookup find;
    const char* name;
    std::int32_t expected;
};

}  // namespace

// Names must match exactly, with case kept and no trimming. The misses show each table's value for
// an unknown name: 0 for damage, attack, aspect, lineage, rarity, set and event; -1 for attribute,
// action kind, style, phase, condition and calculation; -100 for activation type. A name from
// another family, such as a calculation name given to the condition table, also misses.
TEST(NameTables, EveryLookupGivesItsValueOrItsMissValue)
{
    init_name_tables();
    const lookup_case cases[] = {
        {"damage", damage_type_from_name, "DAMAGE_TYPE_BLADE", 16},
        {"damage", damage_type_from_name, "DAMAGE_TYPE_ANY", 65535},
        {"damage", damage_type_from_name, "DAMAGE_TYPE_REGULAR_ATTACK", DAMAGE_TYPE_REGULAR_ATTACK},
        {"damage", damage_type_from_name, "DAMAGE_TYPE_LOCATION", 0x40},
        {"damage", damage_type_from_name, "DAMAGE_TYPE_UNKNOWN", 0},
        {"damage", damage_type_from_name, "DAMAGE_TYPE_FIRE", 0},
        {"attack", attack_type_from_name, "ATTACK_TYPE_DEATHBLOW", ATTACK_TYPE_DEATHBLOW},
        {"attack", attack_type_from_name, "ATTACK_TYPE_SPECIAL", 3},
        {"attack", attack_type_from_name, "attack_type_special", 0},
        {"aspect", aspect_from_name, "ASPECT_PASSION", 4},
        {"aspect", aspect_from_name, "ASPECT_FEAR", ASPECT_FEAR},
        {"aspect", aspect_from_name, "Passion", 0},
        {"lineage", lineage_from_name, "LINEAGE_ORVITH", LINEAGE_ORVITH},
        {"lineage", lineage_from_name, "LINEAGE_IXILAR", 7},
        {"lineage", lineage_from_name, "lineage_orvith", 0},
        {"lineage", lineage_from_name, " LINEAGE_ORVITH", 0},
        {"lineage", lineage_from_name, "LINEAGE_ORVITH ", 0},
        {"rarity", rarity_from_name, "RARITY_RARE", 3},
        {"rarity", rarity_from_name, "RARITY_EPIC", 0},
        {"set", set_from_name, "SET_CUSTOM_SALTMARCH", SET_CUSTOM_SALTMARCH},
        {"set", set_from_name, "SET_CUSTOM_MISC", 9},
        {"set", set_from_name, "SET_SALTMARCH", 0},
        {"attribute", piece_attribute_from_name, "PIECE_ATTRIBUTE_POWER", 0},
        {"attribute", piece_attribute_from_name, "PIECE_ATTRIBUTE_SPAWN_COST", 3},
        {"attribute", piece_attribute_from_name, "PIECE_ATTRIBUTE_SPEED", -1},
        {"action kind", piece_action_kind_from_name, "ACTION_SACRIFICE", 0},
        {"action kind", piece_action_kind_from_name, "ACTION_REMOVE_FROM_GAME", ACTION_REMOVE_FROM_GAME},
        {"action kind", piece_action_kind_from_name, "ACTION_EXILE", -1},
        {"style", ability_style_from_name, "ABILITY_STYLE_STATIC", 0},
        {"style", ability_style_from_name, "ABILITY_STYLE_TRIGGERED", 2},
        {"style", ability_style_from_name, "ABILITY_STYLE_PASSIVE", -1},
        {"activation", activation_type_from_name, "ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT", 0},
        {"activation", activation_type_from_name, "ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD", 4},
        {"activation", activation_type_from_name, "ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE", -100},
        {"phase", phase_id_from_name, "PHASE_ID_CONQUEST", 7},
        {"phase", phase_id_from_name, "PHASE_ID_SPAWN_P2", PHASE_ID_SPAWN_P2},
        {"phase", phase_id_from_name, "PHASE_ID_UNKNOWN", -1},
        {"phase", phase_id_from_name, "PHASE_ID_LUNCH", -1},
        {"condition", condition_type_from_name, "CONDITION_TYPE_PIECE_IS_LOCAL", 123},
        {"condition", condition_type_from_name, "CONDITION_TYPE_PIECE_IS_NON_LOCAL", 124},
        {"condition", condition_type_from_name, "CONDITION_TYPE_IN_SCORING_CELL", 0},
        {"condition", condition_type_from_name, "CONDITION_TYPE_ZONE_IS_IN_OSKELSCAPE", 208},
        {"condition", condition_type_from_name, "CONDITION_TYPE_PLAYER_IS_ABILITY_CONTROLLER", 401},
        {"condition", condition_type_from_name, "CONDITION_TYPE_TRIGGER_SPAWN_PHASE_SKIPPED_FOR_PLAYER", 318},
        {"condition", condition_type_from_name, "CALCULATION_TYPE_DISCRETE_VALUE", -1},
        {"condition", condition_type_from_name, "condition_type_piece_is_local", -1},
        {"condition", condition_type_from_name, "CONDITION_TYPE_PIECE_IS_LOCAL ", -1},
        {"calculation", calculation_type_from_name, "CALCULATION_TYPE_D6_ROLL_RESULT", 20},
        {"calculation", calculation_type_from_name, "CALCULATION_TYPE_PARENT_ABILITY_CONTEXT_PIECE_SPAWN_COST", 23},
        {"calculation", calculation_type_from_name, "CALCULATION_TYPE_NUM_ATTACK_DICE", 1},
        {"calculation", calculation_type_from_name, "CONDITION_TYPE_PIECE_IS_LOCAL", -1},
        {"event", event_id_from_name, "EVENT_ID_PIECE_DESTROYED", 3002},
        {"event", event_id_from_name, "EVENT_ID_INVALID", -1},
        {"event", event_id_from_name, "EVENT_ID_GAME_OVER", EVENT_ID_GAME_OVER},
        {"event", event_id_from_name, "EVENT_ID_PIECE_EXPLODED", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.find(c.name), c.expected) << c.table << " table, name '" << c.name << "'";
        // An empty name must give the same answer as an unknown one, which is the table's miss
        // value.
        EXPECT_EQ(c.find(""), c.find("no such name")) << c.table << " table, empty name";
    }
}

// activation_cost_names is a 28-entry list indexed by cost value and searched by scanning. The
// name for one spawn point is stored only in its singular spelling.
TEST(NameTables, ActivationCostsAreAScanList)
{
    init_name_tables();
    ASSERT_EQ(activation_cost_names.size(), 28u);
    EXPECT_EQ(activation_cost_names[ACTIVATED_ABILITY_ACTIVATION_COST_1_SPAWN_POINT],
              "ACTIVATED_ABILITY_ACTIVATION_COST_1_SPAWN_POINT");
    EXPECT_EQ(activation_cost_names[20], "ACTIVATED_ABILITY_ACTIVATION_COST_20_SPAWN_POINTS");
    EXPECT_EQ(activation_cost_names[ACTIVATED_ABILITY_ACTIVATION_COST_SHIELD],
              "ACTIVATED_ABILITY_ACTIVATION_COST_SHIELD");
    for (const auto& name : activation_cost_names)
        EXPECT_NE(name, "ACTIVATED_ABILITY_ACTIVATION_COST_1_SPAWN_POINTS");
}

// Display tables are indexed by looked-up values, so an unknown set name misses with 0 and lands
// on entry 0, which reads "Unknown".
TEST(NameTables, DisplayTextsLineUpWithLookedUpValues)
{
    init_name_tables();
    EXPECT_EQ(set_display_names.at(set_from_name("SET_CUSTOM_SALTMARCH")), "Saltmarch");
    EXPECT_EQ(set_display_names.at(set_from_name("SET_NOWHERE")), "Unknown");
    EXPECT_EQ(set_display_names.at(SET_VELKANS_RIFT), "Velkan's Rift");
    EXPECT_EQ(lineage_display_names.at(lineage_from_name("LINEAGE_NONE")), "No lineage");
    EXPECT_EQ(lineage_display_names.at(LINEAGE_GORRANT), "Gorrant");
    EXPECT_EQ(rarity_display_names.at(RARITY_UNCOMMON), "Uncommon");
    EXPECT_EQ(aspect_display_names.at(aspect_from_name("ASPECT_MADNESS")), "Madness");
    // There are 8 phase display names, while phase_id_map below has 9 entries.
    ASSERT_EQ(phase_display_names.size(), 8u);
    EXPECT_EQ(phase_display_names.front(), "Initiative");
    EXPECT_EQ(phase_display_names.at(PHASE_ID_ACTION2_P1), "Action 2 P1");
    EXPECT_EQ(phase_display_names.back(), "Conquest");

    // Each name table and its display table must be the same size, so an index valid in one is
    // valid in the other.
    EXPECT_EQ(lineage_names.size(), lineage_display_names.size());
    EXPECT_EQ(set_names.size(), 15u);
    EXPECT_EQ(set_names.size(), set_display_names.size());
    EXPECT_EQ(rarity_names.size(), rarity_display_names.size());
    EXPECT_EQ(aspect_names.size(), aspect_display_names.size());
    EXPECT_EQ(damage_type_names.size(), 9u);
    EXPECT_EQ(damage_type_flags.size(), damage_type_names.size());
    EXPECT_EQ(phase_id_map.size(), 9u);
    EXPECT_EQ(event_id_map.size(), 54u);
}

// A second fill must leave every table equal to its copy, so init_name_tables has to rebuild the
// tables rather than append to them.
TEST(NameTables, FillingAgainChangesNothing)
{
    init_name_tables();
    const auto lineages = lineage_names;
    const auto sets = set_display_names;
    const auto phases = phase_display_names;
    const auto flags = damage_type_flags;
    const auto costs = activation_cost_names;
    const auto conditions = condition_type_map;
    const auto events = event_id_map;
    const auto abilities = ability_type_map;
    init_name_tables();
    EXPECT_EQ(lineage_names, lineages);
    EXPECT_EQ(set_display_names, sets);
    EXPECT_EQ(phase_display_names, phases);
    EXPECT_EQ(damage_type_flags, flags);
    EXPECT_EQ(activation_cost_names, costs);
    EXPECT_EQ(condition_type_map, conditions);
    EXPECT_EQ(event_id_map, events);
    EXPECT_EQ(ability_type_map, abilities);
}

// Each lookup must fall back to its miss value when its table is empty. The seven tables that miss
// with 0 are checked as one sum; the others must each give their own miss value. The final fill
// restores the global tables for later tests.
TEST(NameTables, EmptyTablesAnswerEveryLookupWithItsMissValue)
{
    init_name_tables();
    const std::string names[] = {"LINEAGE_ORVITH", "SET_OSTRAL", "RARITY_RARE", "ASPECT_VALOR",
                                 "ATTACK_TYPE_REGULAR", "DAMAGE_TYPE_BLADE", "PIECE_ATTRIBUTE_LIFE",
                                 "ACTION_DESTROY", "ABILITY_STYLE_ACTIVATED",
                                 "ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN", "PHASE_ID_CONQUEST",
                                 "CONDITION_TYPE_PIECE_ANY", "CALCULATION_TYPE_DISCRETE_VALUE",
                                 "EVENT_ID_NEW_TURN"};
    // What the program has before the first main game state is built.
    lineage_names.clear(); set_names.clear(); rarity_names.clear(); aspect_names.clear();
    attack_type_names.clear(); damage_type_names.clear(); damage_type_flags.clear();
    piece_attribute_names.clear(); piece_action_kind_names.clear(); ability_style_names.clear();
    activation_type_names.clear(); phase_id_map.clear(); condition_type_map.clear();
    calculation_type_map.clear(); event_id_map.clear();
    for (const auto& name : names) {
        EXPECT_EQ(lineage_from_name(name) + set_from_name(name) + rarity_from_name(name) +
                      aspect_from_name(name) + attack_type_from_name(name) + damage_type_from_name(name) +
                      event_id_from_name(name),
                  0) << name;
        EXPECT_EQ(piece_attribute_from_name(name), -1) << name;
        EXPECT_EQ(piece_action_kind_from_name(name), -1) << name;
        EXPECT_EQ(ability_style_from_name(name), -1) << name;
        EXPECT_EQ(activation_type_from_name(name), -100) << name;
        EXPECT_EQ(phase_id_from_name(name), -1) << name;
        EXPECT_EQ(condition_type_from_name(name), -1) << name;
        EXPECT_EQ(calculation_type_from_name(name), -1) << name;
    }
    init_name_tables();
    EXPECT_EQ(lineage_from_name("LINEAGE_ORVITH"), 1);
}

// A lookup through std::map operator[] would add an unknown name with value 0; unchanged sizes
// show the lookups only search.
TEST(NameTables, LookupsNeverEnterANameIntoATable)
{
    init_name_tables();
    const auto events = event_id_map.size();
    const auto conditions = condition_type_map.size();
    const auto phases = phase_id_map.size();
    EXPECT_EQ(event_id_from_name("EVENT_ID_FROM_A_PIECE_FILE"), 0);
    EXPECT_EQ(condition_type_from_name("CONDITION_TYPE_MADE_UP"), -1);
    EXPECT_EQ(phase_id_from_name("PHASE_ID_MADE_UP"), -1);
    EXPECT_EQ(event_id_map.size(), events);
    EXPECT_EQ(condition_type_map.size(), conditions);
    EXPECT_EQ(phase_id_map.size(), phases);
}

// Every condition name starts with CONDITION_TYPE_, has its own id, and falls in one of five
// ranges: 0–29, 100–189, 200–234, 300–318 or 400–401.
TEST(ConditionTypeNames, EveryNameHasOneIdInItsFamilyRange)
{
    init_name_tables();
    EXPECT_EQ(condition_type_map.size(), 156u);
    std::set<int> ids;
    for (const auto& entry : condition_type_map) {
        const int id = entry.second;
        // insert() reports false in .second when the id was already seen.
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " named twice";
        const bool in_range = (id >= 0 && id <= 29) || (id >= 100 && id <= 189) || (id >= 200 && id <= 234) ||
                              (id >= 300 && id <= 318) || (id >= 400 && id <= 401);
        EXPECT_TRUE(in_range) << entry.first << " " << id;
        EXPECT_EQ(entry.first.rfind("CONDITION_TYPE_", 0), 0u) << entry.first;
    }
    const int unnamed[] = {4, 6, 101, 102, 111, 114, 146, 147, 149, 157, 158, 159,
                           161, 163, 165, 179, 189, 218, 302, 309};
    // The five ranges hold 30 + 90 + 35 + 19 + 2 = 176 ids, and 156 named plus 20 unnamed also
    // gives 176, so every id in the ranges is either named or listed here.
    for (int id : unnamed)
        EXPECT_EQ(ids.count(id), 0u) << "id " << id << " has no name";
    // 156 named ids plus the 20 unnamed ones fill the five ranges exactly.
    EXPECT_EQ(ids.size() + sizeof unnamed / sizeof unnamed[0], 30u + 90u + 35u + 19u + 2u);
}

// 23 distinct ids with a smallest of 1 and a largest of 23 can only be exactly 1 to 23.
TEST(CalculationTypeNames, TheIdsOneToTwentyThreeEachHaveOneName)
{
    init_name_tables();
    ASSERT_EQ(calculation_type_map.size(), 23u);
    std::set<int> ids;
    for (const auto& entry : calculation_type_map)
        ids.insert(entry.second);
    EXPECT_EQ(ids.size(), 23u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 23);
    EXPECT_EQ(calculation_type_from_name("CALCULATION_TYPE_INITIATIVE_VALUES_DIFFERENCE"),
              CALCULATION_TYPE_INITIATIVE_VALUES_DIFFERENCE);
}

// After the two tables are cleared, a game_state built with true leaves them empty and both
// lookups miss; building one with false fills them again.
TEST(NameTables, AMainGameStateFillsThemAndAWorkerCopyReadsThem)
{
    lineage_names.clear();
    condition_type_map.clear();
    game_state worker(true);
    EXPECT_EQ(lineage_from_name("LINEAGE_KESSEL"), 0);
    EXPECT_EQ(condition_type_from_name("CONDITION_TYPE_PIECE_ANY"), -1);
    game_state main_game(false);
    EXPECT_EQ(lineage_from_name("LINEAGE_KESSEL"), LINEAGE_KESSEL);
    EXPECT_EQ(condition_type_from_name("CONDITION_TYPE_PIECE_ANY"), 100);
}
