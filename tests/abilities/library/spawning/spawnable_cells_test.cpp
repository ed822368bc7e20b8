// The spawnable cells modifier, loaded from its test piece files onto the
// hand-set board: the allow form adds its cells after the default ones, the
// disallow form removes its matches last of all, off-board zones included,
// in both spawn lists, wherever its piece stands; undo takes its hooks back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/library/spawning/spawnable_cells_modify.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/list_hook_runners.h"
#include "support/piece_action_board.h"
#include "support/scoring_cells.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace spawnable_cells_tests {

struct cells_board : piece_action_board {
    piece* sprout = b.t.add_piece(&b.silver, "Sproutling", "ZONE_SILVER_RESERVES");

    // B2 and D2 score for Silver, B4 for Gold.
    cells_board() {
        set_rules_scoring_cell(g, b.at("B2"), 0);
        set_rules_scoring_cell(g, b.at("D2"), 0);
        set_rules_scoring_cell(g, b.at("B4"), 1);
        g.commit_frame(nullptr);
    }

    piece* seat(const std::string& file, player* side, const std::string& zone_name) {
        piece* p = seat_piece_file(b.t, ability_piece_path("spawning/" + file), side, zone_name);
        g.commit_frame(nullptr);
        return p;
    }
    std::vector<std::string> zones_of(piece* p) {
        std::vector<zone*> zones;
        run_spawn_zones_modifiers(g.spawn_zones_modifiers, &g, p->controller, p, zones);
        return names(zones);
    }
    std::vector<std::string> cells_of(piece* p) {
        std::vector<zone*> cells;
        run_spawn_cells_modifiers(g.spawn_cells_modifiers, &g, p->controller, p, cells);
        return names(cells);
    }
    static std::vector<std::string> names(const std::vector<zone*>& zones) {
        std::vector<std::string> out;
        for (zone* z : zones) out.push_back(z->name);
        return out;
    }
    std::vector<std::string> scoring_names() {
        std::vector<std::string> out;
        for (zone* cell : g.cells)
            if (g.is_scoring_cell(cell, &b.silver)) out.push_back(cell->name);
        return out;
    }
};

// Appends the names not yet in the list.
std::vector<std::string> with(std::vector<std::string> list, const std::vector<std::string>& more) {
    for (const std::string& name : more)
        if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
    return list;
}

std::vector<std::string> without(const std::vector<std::string>& list, const std::vector<std::string>& less) {
    std::vector<std::string> out;
    for (const std::string& name : list)
        if (std::find(less.begin(), less.end(), name) == less.end()) out.push_back(name);
    return out;
}

TEST(SpawnableCellsModify, AllowAddsAfterTheDefaultsAndDisallowRemovesLastInBothLists) {
    for (const char* where : {"ZONE_C4", "ZONE_SILVER_GRAVEYARD"}) {
        SCOPED_TRACE(where);
        cells_board board;
        const std::vector<std::string> scoring = board.scoring_names();
        ASSERT_FALSE(scoring.empty());
        const std::vector<std::string> default_zones = board.zones_of(board.sprout);
        const std::vector<std::string> default_cells = board.cells_of(board.sprout);
        const std::vector<std::string> recruit_zones = board.zones_of(board.b.recruit);

        board.seat("field_marker.qpd", &board.b.gold, where);
        EXPECT_EQ(with(default_zones, scoring), board.zones_of(board.sprout));
        EXPECT_EQ(with(default_cells, scoring), board.cells_of(board.sprout));
        EXPECT_EQ(recruit_zones, board.zones_of(board.b.recruit));  // another name: unchanged

        // The disallow form runs after every addition, whatever the order of
        // binding, and acts on every spawning piece.
        piece* warden = board.seat("field_warden.qpd", &board.b.silver, where);
        EXPECT_EQ(without(with(default_zones, scoring), scoring), board.zones_of(board.sprout));
        EXPECT_EQ(without(with(default_cells, scoring), scoring), board.cells_of(board.sprout));
        EXPECT_EQ(without(recruit_zones, scoring), board.zones_of(board.b.recruit));

        // Taking the hook out of both lists is journaled like putting it in.
        const int start = board.g.commit_frame(nullptr);
        const std::string before = dump_state(board.g);
        static_cast<spawnable_cells_modify*>(warden->static_abilities.at(0))->unapply(&board.g);
        EXPECT_EQ(with(default_zones, scoring), board.zones_of(board.sprout));
        EXPECT_EQ(with(default_cells, scoring), board.cells_of(board.sprout));
        board.g.commit_frame(nullptr);
        board.g.undo_to_frame(start + 1);
        EXPECT_EQ(before, dump_state(board.g));
        EXPECT_EQ(without(with(default_zones, scoring), scoring), board.zones_of(board.sprout));
    }
}

TEST(SpawnableCellsModify, TheHookAnswersByItsFormAndRemovesOffBoardZonesToo) {
    cells_board board;
    piece* marker = board.seat("field_marker.qpd", &board.b.silver, "ZONE_C4");
    piece* warden = board.seat("reserve_warden.qpd", &board.b.silver, "ZONE_C2");
    auto* allow = static_cast<spawnable_cells_modify*>(marker->static_abilities.at(0));
    auto* deny = static_cast<spawnable_cells_modify*>(warden->static_abilities.at(0));
    zone* reserves = board.g.silver_reserves;

    // Allow, with every match already listed: no answer, no change.
    std::vector<zone*> all_cells(board.g.cells.begin(), board.g.cells.end());
    EXPECT_FALSE(allow->hook(all_cells, &board.g, &board.b.silver, board.sprout));
    EXPECT_EQ(board.g.cells.size(), all_cells.size());
    // Allow for a piece its conditions refuse: no answer.
    std::vector<zone*> empty;
    EXPECT_FALSE(allow->hook(empty, &board.g, &board.b.silver, board.b.recruit));
    EXPECT_TRUE(empty.empty());

    // Disallow takes the reserves out of a list that holds them; with
    // nothing matching, or on an empty list, it still answers.
    std::vector<zone*> listed = {reserves, board.b.at("C1")};
    EXPECT_TRUE(deny->hook(listed, &board.g, &board.b.silver, board.sprout));
    EXPECT_EQ(std::vector<zone*>{board.b.at("C1")}, listed);
    EXPECT_TRUE(deny->hook(listed, &board.g, &board.b.silver, board.sprout));
    EXPECT_EQ(std::vector<zone*>{board.b.at("C1")}, listed);
    EXPECT_TRUE(deny->hook(empty, &board.g, &board.b.silver, board.sprout));
}

}  // namespace spawnable_cells_tests
