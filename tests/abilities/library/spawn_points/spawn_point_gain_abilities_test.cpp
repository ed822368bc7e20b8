// The abilities that give spawn points, loaded from their test piece files:
// free, bonus and encumbered points with their announcements, the payments
// encumbered points make, the marked piece's destruction bonus, and undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "actions/action_destroy.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/spawn_pool.h"
#include "support/piece_action_board.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace spawn_point_gains {

struct gain_board : piece_action_board {
    piece* seat(const std::string& file) {
        piece* p = seat_piece_file(b.t, ability_piece_path("spawn_points/" + file), &b.silver, "ZONE_B2");
        g.commit_frame(nullptr);
        return p;
    }
    spawn_pool& silver_pool() { return *g.spawn_pools[0]; }
};

TEST(SpawnPointGainAbilities, EncumberedPointsPayOnlyForMatchingPiecesAndAOneShotBatchGoesWhole) {
    gain_board board;
    piece* fund = board.seat("brute_fund.qpd");
    board.silver_pool().points = 0;
    board.g.commit_frame(nullptr);
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(fund->activated_abilities[0]);
    board.play({});
    ASSERT_EQ(1u, board.silver_pool().encumbered.size());
    EXPECT_EQ("Adding 3 encumbered spawn point(s) to pool " + board.silver_pool().name, board.texts.texts().back());
    zone* portal = board.b.at("C1");
    EXPECT_TRUE(board.silver_pool().can_afford(&board.g, board.b.brute, portal, &board.b.silver));
    EXPECT_FALSE(board.silver_pool().can_afford(&board.g, board.b.stalker, portal, &board.b.silver));
    // Brute costs 1: the one-shot batch of 3 is gone after paying it.
    board.silver_pool().pay_aspect_cost(&board.g, board.b.brute, portal, &board.b.silver);
    EXPECT_TRUE(board.silver_pool().encumbered.empty());
    EXPECT_EQ(0, board.silver_pool().points);
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(SpawnPointGainAbilities, TheMarkedPiecesDestructionGivesTheBonusOnceUntilTheEvent) {
    gain_board board;
    piece* prey = board.seat("marked_prey.qpd");
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(prey->activated_abilities[0]);
    // The only match is chosen without asking.
    board.play({});
    EXPECT_EQ(std::vector<std::string>{"10124 Brute"}, board.reports);
    const int marked = board.g.frame_counter + 1;
    auto destroy = [&](piece* p) {
        action_destroy* d = board.g.take_pooled<action_destroy>();
        d->init(&board.b.silver, p, &board.b.silver);
        board.g.execute_action(d);
        board.play({});
    };
    destroy(board.b.stalker);
    EXPECT_EQ(0, board.g.bonus_spawn_points[0]);
    destroy(board.b.brute);
    EXPECT_EQ(4, board.g.bonus_spawn_points[0]);
    EXPECT_EQ(4, board.g.bonus_spawn_points[1]);  // Gold's 2 for each destruction
    // Once per marker: Brute back and destroyed again gives nothing more.
    board.g.move_piece(board.b.brute, board.b.brute->zone, board.b.at("D4"), false, "test");
    destroy(board.b.brute);
    EXPECT_EQ(4, board.g.bonus_spawn_points[0]);
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(marked);
    // After the event the marker ends without effect.
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    destroy(board.b.brute);
    EXPECT_EQ(0, board.g.bonus_spawn_points[0]);
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

}  // namespace spawn_point_gains
