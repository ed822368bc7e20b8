/*
 * Tests how building a game_state lays out its zones: six off-board zones and twenty-five board
 * cells, with their ids, names, bit masks, coordinates and lookup tables. Portals, scoring cells
 * and conquest values come from program-wide rules values read at construction. The fixture copies
 * those values before each test and restores them after it, so a test may change them and then
 * build games.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/zone.h"
#include "game/zone_creation.h"

namespace {

// Changes the program-wide rules values for one test and puts them back.
class ZoneCreation : public ::testing::Test {
protected:
    // Copies the portal strings and the whole cell rule table before the test body can change
    // them.
    ZoneCreation()
        : saved_silver_portal(silver_portal_string), saved_gold_portal(gold_portal_string) {
        std::copy(cell_rules, cell_rules + cell_rule_count, saved_rules);
    }
    ~ZoneCreation() override {
        silver_portal_string = saved_silver_portal;
        gold_portal_string = saved_gold_portal;
        std::copy(saved_rules, saved_rules + cell_rule_count, cell_rules);
    }

    // The rule table holds board cells only and starts at ZONE_A1, whose id is 6, so C3 with id 18
    // is entry 12.
    static cell_rule& rule_of(int zone_id) { return cell_rules[zone_id - ZONE_A1]; }

    // The names of the cells that are a portal for the side.
    static std::string portals(game_state& game, int side) {
        // Names are joined with no separator, in game.cells order; side 0 is Silver and 1 is Gold.
        std::string names;
        for (zone* z : game.cells)
            if (z->portal[side]) names += z->name;
        return names;
    }

    std::string saved_silver_portal;
    std::string saved_gold_portal;
    cell_rule saved_rules[cell_rule_count];
};

TEST_F(ZoneCreation, ZonesHaveTheirIdsNamesAndCoordinates) {
    game_state game(true);
    ASSERT_EQ(31u, game.all_zones.size());
    ASSERT_EQ(25u, game.cells.size());
    ASSERT_EQ(31u, game.zones_by_id.size());
    ASSERT_EQ(31u, game.zone_ids_by_name.size());

    // Off-board zones come first as reserves, graveyards, then out-of-play zones, and the cells
    // follow from id 6 in id order.
    const int all_order[] = {0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 10, 11};
    for (size_t i = 0; i < sizeof all_order / sizeof all_order[0]; ++i)
        EXPECT_EQ(all_order[i], game.all_zones[i]->id) << i;
    // game.cells runs row by row while ids run column by column, so B1 is cells[1] but has id 6 +
    // 5 * 1 + 0 = 11.
    EXPECT_EQ("A1", game.cells[0]->name);
    EXPECT_EQ("B1", game.cells[1]->name);
    EXPECT_EQ("C1", game.cells[2]->name);
    EXPECT_EQ("A2", game.cells[5]->name);
    EXPECT_EQ("E5", game.cells[24]->name);

    struct zone_case {
        int id;
        const char* name;
        zone* member;
    };
    const zone_case off_board[] = {
        {0, "Silver Reserves", game.silver_reserves},
        {1, "Gold Reserves", game.gold_reserves},
        {2, "Silver Out of Play", game.silver_out_of_play},
        {3, "Gold Out of Play", game.gold_out_of_play},
        {4, "Silver Graveyard", game.silver_graveyard},
        {5, "Gold Graveyard", game.gold_graveyard},
    };
    for (const zone_case& c : off_board) {
        ASSERT_NE(nullptr, c.member);
        EXPECT_EQ(c.id, c.member->id);
        EXPECT_EQ(c.name, c.member->name);
        // Each mask is the single bit at the zone's id, and ids reach only 30.
        EXPECT_EQ(1 << c.id, c.member->mask);
        EXPECT_EQ(-1, c.member->row);
        EXPECT_EQ(-1, c.member->column);
        EXPECT_EQ(c.member, game.zones_by_id[c.id]);
    }
    for (zone* z : game.all_zones) {
        EXPECT_EQ(z, game.zones_by_id[z->id]);
        EXPECT_EQ(1 << z->id, z->mask);
        EXPECT_TRUE(z->pieces.empty());
    }
    for (zone* z : game.cells) {
        // For C3, column 2 and row 2 give 6 + 10 + 2 = 18, the id the lookup test expects.
        EXPECT_EQ(6 + 5 * z->column + z->row, z->id);
        EXPECT_EQ(std::string(1, char('A' + z->column)) + char('1' + z->row), z->name);
    }
}

TEST_F(ZoneCreation, LookupByEnumerationName) {
    game_state game(true);
    EXPECT_EQ(18, game.get_zone_by_name("ZONE_C3")->id);
    EXPECT_EQ("C3", game.get_zone_by_name("ZONE_C3")->name);
    EXPECT_EQ(5, game.get_zone_by_name("ZONE_GOLD_GRAVEYARD")->id);
    EXPECT_EQ(30, game.get_zone_by_name("ZONE_E5")->id);
    EXPECT_EQ(2, game.get_zone_by_name("ZONE_SILVER_OUT_OF_PLAY")->id);
    // Unknown names give Silver's reserves and leave the name table alone.
    for (const char* unknown : {"ZONE_F1", "zone_c3", "", "C3"}) {
        EXPECT_EQ(game.silver_reserves, game.get_zone_by_name(unknown)) << unknown;
    }
    // A failed lookup adds no entry to the name table.
    EXPECT_EQ(31u, game.zone_ids_by_name.size());

    // The enumeration names come in game.cells order, so each one looks up the cell at the same
    // index.
    std::vector<std::string> names = cell_zone_names();
    ASSERT_EQ(25u, names.size());
    EXPECT_EQ("ZONE_A1", names[0]);
    EXPECT_EQ("ZONE_B1", names[1]);
    EXPECT_EQ("ZONE_E1", names[4]);
    EXPECT_EQ("ZONE_A2", names[5]);
    EXPECT_EQ("ZONE_E5", names[24]);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(game.cells[i], game.get_zone_by_name(names[i]));
}

TEST_F(ZoneCreation, Portals) {
    struct portal_case {
        const char* silver;
        const char* gold;
        const char* silver_cells;
        const char* gold_cells;
    };
    const portal_case cases[] = {
        {"A5", "E1", "A5", "E1"},  // the defaults
        {"a5", "E1", "", "E1"},    // exact, case-sensitive comparison
        {"", "", "", ""},
        {"C3", "C3", "C3", ""},    // the same cell is Silver's only
        {"B4", "D2", "B4", "D2"},
        {"Silver Reserves", "ZONE_E1", "", ""},
    };
    for (const portal_case& c : cases) {
        // The strings are read when a game_state is built, so they are set first. A portal is made
        // only by an exact match with a cell's short name, so neither an off-board name nor
        // ZONE_E1 makes one.
        silver_portal_string = c.silver;
        gold_portal_string = c.gold;
        game_state game(true);
        EXPECT_EQ(c.silver_cells, portals(game, 0)) << c.silver << "/" << c.gold;
        EXPECT_EQ(c.gold_cells, portals(game, 1)) << c.silver << "/" << c.gold;
        EXPECT_FALSE(game.silver_reserves->portal[0]);
    }
}

TEST_F(ZoneCreation, ScoringCellsAndConquestValuesFromTheRules) {
    // With every rule cleared, no cell scores for either side.
    std::fill(cell_rules, cell_rules + cell_rule_count, cell_rule{{0, 0}, {false, false}});
    {
        game_state game(true);
        EXPECT_EQ(0, game.scoring_cell_masks[0]);
        EXPECT_EQ(0, game.scoring_cell_masks[1]);
        EXPECT_FALSE(game.get_zone_by_name("ZONE_C3")->scoring_cell[1]);
    }

    rule_of(ZONE_C3).scoring_cell[1] = true;
    rule_of(ZONE_C3).conquest_value[1] = 3;
    rule_of(ZONE_A1).scoring_cell[0] = true;
    rule_of(ZONE_A1).conquest_value[0] = 2;
    rule_of(ZONE_E5).conquest_value[0] = -1;  // a value without a scoring flag
    game_state game(true);
    // C3 has id 18, so its bit in Gold's mask is 1 << 18 = 0x40000.
    EXPECT_EQ(0x40000, game.scoring_cell_masks[1]);
    EXPECT_EQ(1 << ZONE_A1, game.scoring_cell_masks[0]);
    zone* c3 = game.get_zone_by_name("ZONE_C3");
    EXPECT_TRUE(c3->scoring_cell[1]);
    EXPECT_FALSE(c3->scoring_cell[0]);
    EXPECT_EQ(3, c3->conquest_value[1]);
    EXPECT_EQ(0, c3->conquest_value[0]);
    EXPECT_EQ(2, game.get_zone_by_name("ZONE_A1")->conquest_value[0]);
    // A conquest value is kept even where the cell is not a scoring cell for that side.
    EXPECT_EQ(-1, game.get_zone_by_name("ZONE_E5")->conquest_value[0]);
    EXPECT_FALSE(game.get_zone_by_name("ZONE_E5")->scoring_cell[0]);
}

}  // namespace
