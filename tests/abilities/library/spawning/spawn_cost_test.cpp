// The spawn-cost abilities and Spark, loaded from their test piece files
// onto the hand-set board: the cost modifiers as tables over where their
// pieces stand, the triggered modifier until the turn ends, the two
// synergies, Spark's points in the pool, and undo over each.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/spawning/spark.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/encumbered_spawn_points.h"
#include "players/spawn_pool.h"
#include "support/piece_action_board.h"
#include "support/scoring_cells.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace spawn_cost_tests {

struct cost_board : piece_action_board {
    // B2 and D2 score for Silver, B4 for Gold.
    cost_board() {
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
    piece* sprout(player* side, const std::string& zone_name) {
        piece* p = b.t.add_piece(side, "Sproutling", zone_name);
        p->spawn_cost = 3;
        g.commit_frame(nullptr);
        return p;
    }
    int cost(piece* p) { return g.get_total_spawn_cost(p); }
    // The cells that score for the side, in board order.
    std::vector<zone*> scoring(player* side) {
        std::vector<zone*> cells;
        for (zone* cell : g.cells)
            if (g.is_scoring_cell(cell, side)) cells.push_back(cell);
        return cells;
    }
};

TEST(SpawnCostModify, TheStaticFormAddsOrSubtractsWhileItsHookHolds) {
    struct row {
        const char* file;
        const char* where;
        int silver_cost;
        int gold_cost;
    } rows[] = {
        {"toll_keeper.qpd", "ZONE_C4", 5, 5},                // +2 for either side
        {"toll_keeper.qpd", "ZONE_SILVER_RESERVES", 3, 3},   // only while in play
        {"toll_breaker.qpd", "ZONE_SILVER_RESERVES", 0, 0},  // -4, never below 0
        {"toll_breaker.qpd", "ZONE_C4", 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.file) + " in " + r.where);
        cost_board board;
        piece* silver_sprout = board.sprout(&board.b.silver, "ZONE_SILVER_RESERVES");
        piece* gold_sprout = board.sprout(&board.b.gold, "ZONE_GOLD_RESERVES");
        board.b.recruit->spawn_cost = 2;
        board.seat(r.file, &board.b.silver, r.where);
        EXPECT_EQ(r.silver_cost, board.cost(silver_sprout));
        EXPECT_EQ(r.gold_cost, board.cost(gold_sprout));
        EXPECT_EQ(2, board.cost(board.b.recruit));  // another name is never touched
    }
}

TEST(SpawnCostModify, EnteringAndLeavingPlayMoveTheInPlayHookAndUndoTakesItBack) {
    cost_board board;
    piece* s = board.sprout(&board.b.silver, "ZONE_SILVER_RESERVES");
    piece* keeper = board.seat("toll_keeper.qpd", &board.b.silver, "ZONE_SILVER_RESERVES");
    const int start = board.g.commit_frame(nullptr);
    const std::string before = dump_state(board.g);
    board.g.move_piece(keeper, keeper->zone, board.b.at("B2"), true, nullptr);
    EXPECT_EQ(5, board.cost(s));
    board.g.move_piece(keeper, keeper->zone, board.g.silver_graveyard, false, nullptr);
    EXPECT_EQ(3, board.cost(s));
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(start + 1);
    EXPECT_EQ(before, dump_state(board.g));
}

TEST(SpawnCostModify, TheTriggeredFormRaisesItsSidesCostsUntilTheTurnEndsAndStacks) {
    cost_board board;
    piece* silver_sprout = board.sprout(&board.b.silver, "ZONE_SILVER_RESERVES");
    piece* gold_sprout = board.sprout(&board.b.gold, "ZONE_GOLD_RESERVES");
    board.seat("rally_caller.qpd", &board.b.silver, "ZONE_C4");
    const std::string ready = dump_state(board.g);
    const int frame = board.g.frame_counter + 1;
    event_entity::notify_event(EVENT_ID_NEW_TURN, &board.g, nullptr);
    board.offered();  // the queued resolution goes onto the stack
    board.play({});
    EXPECT_EQ(4, board.cost(silver_sprout));
    EXPECT_EQ(3, board.cost(gold_sprout));
    event_entity::notify_event(EVENT_ID_NEW_TURN, &board.g, nullptr);
    board.offered();  // the queued resolution goes onto the stack
    board.play({});
    EXPECT_EQ(5, board.cost(silver_sprout));
    EXPECT_TRUE(board.reports.empty());
    board.g.commit_frame(nullptr);
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    EXPECT_EQ(3, board.cost(silver_sprout));
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(SynergyConquest, OtherCreaturesInTwoScoringCellsTakeOneOff) {
    cost_board board;
    piece* bearer = board.seat("banner_bearer.qpd", &board.b.silver, "ZONE_SILVER_RESERVES");
    const std::vector<zone*> cells = board.scoring(&board.b.silver);
    ASSERT_GE(cells.size(), 2u);
    // Start from an empty board, so that only the pieces placed count.
    for (piece* p : board.g.all_pieces)
        if (p != bearer && is_board_cell(p->zone)) board.b.move(p, board.g.silver_out_of_play);
    EXPECT_EQ(3, board.cost(bearer));
    board.b.move(board.b.seer, cells[0]);
    board.b.move(board.b.squire, cells[0]);
    EXPECT_EQ(3, board.cost(bearer));  // one cell, however many stand in it
    board.b.move(board.b.brute, cells[1]);
    EXPECT_EQ(3, board.cost(bearer));  // an enemy creature does not count
    board.b.move(board.b.beacon, cells[1]);
    EXPECT_EQ(3, board.cost(bearer));  // nor does a location
    board.b.move(board.b.scout, cells[1]);
    EXPECT_EQ(2, board.cost(bearer));
    EXPECT_EQ(1, board.cost(board.b.scout));  // only the owner's cost
    // Wherever the owner stands, the hook is there; the owner itself does
    // not count.
    board.b.move(board.b.scout, board.g.silver_reserves);
    board.b.move(bearer, cells[1]);
    EXPECT_EQ(3, board.cost(bearer));
    board.b.move(board.b.scout, cells[1]);
    EXPECT_EQ(2, board.cost(bearer));
}

TEST(SynergyX, ChangesTheOwnersCostOnceEnoughPiecesOfTheGameMatch) {
    cost_board board;
    piece* queen = board.seat("swarm_queen.qpd", &board.b.gold, "ZONE_GOLD_RESERVES");
    board.sprout(&board.b.silver, "ZONE_SILVER_GRAVEYARD");
    board.sprout(&board.b.gold, "ZONE_C2");
    EXPECT_EQ(4, board.cost(queen));
    piece* third = board.sprout(&board.b.silver, "ZONE_SILVER_OUT_OF_PLAY");
    EXPECT_EQ(1, board.cost(queen));
    third->spawn_cost = 1;
    EXPECT_EQ(1, board.cost(third));  // only the owner's cost changes
    queen->spawn_cost = 2;
    EXPECT_EQ(0, board.cost(queen));  // never below 0
}

TEST(Spark, ReportsThenAddsItsPointsWhichPaySpawnAbilitiesOnly) {
    cost_board board;
    piece* sprite = board.seat("spark_sprite.qpd", &board.b.silver, "ZONE_C4");
    spark* ability = static_cast<spark*>(sprite->activated_abilities.at(0));
    spawn_pool* pool = board.g.spawn_pools[0];
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(ability);
    board.play({});
    EXPECT_EQ(std::vector<std::string>{"11815"}, board.reports);
    ASSERT_EQ(1u, pool->encumbered.size());
    EXPECT_EQ(2, pool->encumbered[0]->amount);
    std::vector<std::string> added;
    for (const std::string& text : board.texts.texts())
        if (text.find("encumbered") != std::string::npos) added.push_back(text);
    EXPECT_EQ(std::vector<std::string>{"Adding 2 encumbered spawn point(s) to pool " + pool->name}, added);
    board.activate(ability);
    board.play({});
    ASSERT_EQ(2u, pool->encumbered.size());
    EXPECT_EQ(2, pool->encumbered[1]->amount);

    // Never a piece spawn; a spawn ability before the free points, the
    // rest kept.
    EXPECT_EQ(3, pool->spend_encumbered_points(&board.g, 3, board.b.recruit, nullptr));
    pool->add_points(&board.g, 5, false);
    pool->pay_cost(&board.g, ability, 1);
    EXPECT_EQ(5, pool->points);
    EXPECT_EQ(1, pool->encumbered[0]->amount);
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
    EXPECT_TRUE(pool->encumbered.empty());
}

TEST(Spark, NeedsAPieceOnTheBoardWithASpawnAbility) {
    cost_board board;
    // Gold's pieces on the board carry no spawn ability.
    piece* sprite = board.seat("spark_sprite.qpd", &board.b.gold, "ZONE_GOLD_RESERVES");
    spark* ability = static_cast<spark*>(sprite->activated_abilities.at(0));
    EXPECT_FALSE(ability->has_valid_target(&board.g));
    board.b.move(sprite, "C2");
    EXPECT_TRUE(ability->has_valid_target(&board.g));  // its own spawn activation counts
}

}  // namespace spawn_cost_tests
