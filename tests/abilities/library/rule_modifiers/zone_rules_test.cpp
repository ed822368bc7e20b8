// Static abilities about where pieces may go: no entry into matching zones,
// no shifting into matching cells, and the cells a disrupted piece may be
// put in, added to or replaced. The pieces come from their piece files, in
// a set-up game, and enter play through the journal.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/action_destroy.h"
#include "actions/action_disrupt.h"
#include "foundation/rules_config.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"
#include "support/fixture_piece_game.h"
#include "support/state_dump.h"

namespace zone_rules {

const std::string rule_pieces = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

struct ZoneRules : ::testing::Test {
    fixture_piece_game f{rule_pieces, "Gate Warden\nFence Keeper\nRift Binder\nRift Opener\nRule Grub % ZONE_B2\n",
                         "Rule Grub % ZONE_D4\nRule Grub\n"};
    game_state* g = f.game.get();
    piece* silver_grub = f.find("Rule Grub");
    piece* gold_grub = f.find("Rule Grub", 1);
    piece* gold_reserve = f.find("Rule Grub", 2);

    void SetUp() override {
        ASSERT_TRUE(f.ready) << f.message;
        g->commit_frame(nullptr);
    }

    bool may_enter(const std::string& zone_name, piece* p) {
        return run_can_enter_zone_checks(g->can_enter_zone_checks, g, f.at(zone_name), p, p->controller, false, false);
    }
    bool may_shift(const std::string& cell, piece* p) {
        return run_can_shift_to_cell_checks(g->can_shift_to_cell_checks, g, f.at(cell), p);
    }
    zone_list disrupt_cells(piece* p) {
        zone_list cells;
        run_disrupt_cells_modifiers(g->disrupt_cells_modifiers, g, p->controller->opponent, p, cells);
        return cells;
    }
    bool has(const zone_list& cells, const std::string& name) {
        return std::find(cells.begin(), cells.end(), f.at(name)) != cells.end();
    }
};

TEST_F(ZoneRules, AnEntryLimitWithoutConditionsForbidsEveryZoneWhileItsOwnerIsInPlay) {
    EXPECT_TRUE(may_enter("C3", gold_grub));
    const std::string before = dump_state(*g);
    const int start = g->commit_frame(nullptr);
    f.move(f.find("Gate Warden"), "A3");
    for (const char* name : {"C3", "ZONE_GOLD_GRAVEYARD", "ZONE_SILVER_RESERVES", "E1"}) {
        EXPECT_FALSE(may_enter(name, gold_grub)) << name;
        EXPECT_FALSE(may_enter(name, silver_grub)) << name;
    }
    // Even with the stacking limits waived.
    EXPECT_FALSE(run_can_enter_zone_checks(g->can_enter_zone_checks, g, f.at("C3"), gold_reserve,
                                           gold_reserve->controller, true, true));
    f.move(f.find("Gate Warden"), "ZONE_SILVER_GRAVEYARD");
    EXPECT_TRUE(may_enter("C3", gold_grub));
    g->commit_frame(nullptr);
    g->undo_to_frame(start + 1);
    EXPECT_EQ(before, dump_state(*g));
}

TEST_F(ZoneRules, AShiftLimitStopsOnlyShiftsOfMatchingPieces) {
    f.move(f.find("Fence Keeper"), "A3");
    EXPECT_FALSE(may_shift("C4", gold_grub));
    EXPECT_TRUE(may_shift("B3", silver_grub));
    // A move by any other rule may still go there.
    EXPECT_TRUE(may_enter("C4", gold_grub));
}

TEST_F(ZoneRules, AReplacingDisruptionRuleConfinesMatchingPiecesToItsCells) {
    const zone_list usual = disrupt_cells(gold_grub);
    EXPECT_GT(usual.size(), 1u);
    f.move(f.find("Rift Binder"), "C2");
    EXPECT_EQ(zone_list{f.at("C2")}, disrupt_cells(gold_grub));
    // Its own side is no match: the usual cells, less the one it now holds.
    EXPECT_FALSE(disrupt_cells(silver_grub).empty());
    EXPECT_FALSE(has(disrupt_cells(silver_grub), "C2"));

    // A disruption offers just that cell; when the piece may not enter it
    // (another Gold creature there, one allowed per cell), it is destroyed.
    action_disrupt disrupt;
    disrupt.init(g->silver_player, gold_grub, false);
    action_group_list out;
    disrupt.execute(g, out);
    EXPECT_EQ((std::vector<zone*>{f.at("C2")}), disrupt.cells);

    const int saved_limit = stacking_limit_creatures;
    stacking_limit_creatures = 1;
    f.move(gold_reserve, "C2");
    EXPECT_TRUE(disrupt_cells(gold_grub).empty());
    action_group_list destroyed;
    disrupt.execute(g, destroyed);
    stacking_limit_creatures = saved_limit;
    ASSERT_EQ(1u, destroyed.size());
    ASSERT_EQ(1u, destroyed[0]->size());
    EXPECT_EQ(action_destroy::class_type_id, (*destroyed[0])[0]->type_id);
    g->release_temporaries();
}

TEST_F(ZoneRules, AnAddingDisruptionRuleAddsItsOccupiedCellsOnce) {
    f.move(silver_grub, "B5");
    f.move(f.find("Rift Opener"), "A3");
    const zone_list cells = disrupt_cells(gold_grub);
    EXPECT_TRUE(has(cells, "B5"));
    for (zone* z : cells) EXPECT_EQ(1, std::count(cells.begin(), cells.end(), z)) << z->name;
}

}  // namespace zone_rules
