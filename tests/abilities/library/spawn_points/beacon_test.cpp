// Beacon, loaded from its test piece file: the matching piece offered into
// the beacon's cell at the discounted cost with a pass beside it, one offer
// per name, the discount ending with the choice or with a resolution that
// offers nothing, and undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/spawn_points/beacon.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "support/piece_action_board.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace beacon_tests {

// The lighthouse stands in Silver's portal, C1; Recruit (in Silver's
// reserves) costs 3 and Silver's pool holds 1 point.
struct beacon_board : piece_action_board {
    piece* lighthouse = nullptr;
    beacon* light = nullptr;
    beacon_board() {
        b.silver.spawn_pool = g.spawn_pools[0];
        b.gold.spawn_pool = g.spawn_pools[1];
        b.recruit->spawn_cost = 3;
        lighthouse = seat_piece_file(b.t, ability_piece_path("spawn_points/lighthouse.qpd"), &b.silver, "ZONE_C1");
        light = dynamic_cast<beacon*>(lighthouse->activated_abilities.at(0));
        g.spawn_pools[0]->points = 1;
        g.commit_frame(nullptr);
    }
    int cost(piece* p, const std::string& cell) {
        return run_spawn_cost_modifiers(g.spawn_cost_modifiers, &g, p, b.at(cell));
    }
};

TEST(Beacon, AMatchingPieceSpawnsIntoTheCellAtTheDiscountOnce) {
    beacon_board board;
    ASSERT_NE(nullptr, board.light);
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(board.light);
    board.play({});
    const std::vector<std::string> offers = board.offered();
    ASSERT_EQ(2u, offers.size());
    EXPECT_EQ("Spawn Recruit in [" + board.b.at("C1")->name + "]", offers[0]);
    // While the choice is open, only Recruit spawning into C1 gets the
    // discount.
    EXPECT_EQ(1, board.cost(board.b.recruit, "C1"));
    EXPECT_EQ(3, board.cost(board.b.recruit, "C2"));
    EXPECT_EQ(1, board.cost(board.b.squire, "C1"));
    board.choose(offers[0]);
    board.play({});
    EXPECT_EQ(board.b.at("C1"), board.b.recruit->zone);
    EXPECT_EQ(0, board.g.spawn_pools[0]->points);
    EXPECT_FALSE(board.light->resolving);
    EXPECT_EQ(3, board.cost(board.b.recruit, "C1"));
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));

    // The pass ends the discount as well.
    const int passing = board.activate(board.light);
    board.play({});
    ASSERT_EQ(2u, board.offered().size());
    board.choose(board.offered()[1]);
    board.play({});
    EXPECT_FALSE(board.light->resolving);
    EXPECT_EQ(board.g.silver_reserves, board.b.recruit->zone);
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(passing);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(Beacon, OneOfferPerNameAndNothingOfferedSwitchesTheDiscountOff) {
    beacon_board board;
    // A second Recruit, cheaper, comes later in the game's order.
    piece* second = board.b.t.add_piece(&board.b.silver, "Recruit", "ZONE_SILVER_RESERVES");
    second->spawn_cost = 1;
    board.g.commit_frame(nullptr);
    const int frame = board.activate(board.light);
    board.play({});
    std::vector<std::string> offers = board.offered();
    ASSERT_EQ(2u, offers.size());
    board.choose(offers[0]);
    board.play({});
    EXPECT_EQ(board.b.at("C1"), board.b.recruit->zone);
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);

    // With an empty pool the first Recruit (1 after the discount) cannot be
    // paid, the second (0) can.
    board.g.spawn_pools[0]->points = 0;
    board.g.commit_frame(nullptr);
    const int poor = board.activate(board.light);
    board.play({});
    offers = board.offered();
    ASSERT_EQ(2u, offers.size());
    board.choose(offers[0]);
    board.play({});
    EXPECT_EQ(board.b.at("C1"), second->zone);
    EXPECT_EQ(board.g.silver_reserves, board.b.recruit->zone);
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(poor);

    // Nothing affordable: nothing is offered, and no later spawn gets the
    // discount.
    second->spawn_cost = 3;
    board.g.commit_frame(nullptr);
    const std::string ready = dump_state(board.g);
    const int empty = board.activate(board.light);
    board.play({});
    EXPECT_FALSE(board.light->resolving);
    EXPECT_EQ(3, board.cost(board.b.recruit, "C1"));
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(empty);
    EXPECT_EQ(ready, dump_state(board.g));
}

}  // namespace beacon_tests
