// The abilities that give spawn points, loaded from their test piece files:
// free, bonus and encumbered points with their announcements, the payments
// encumbered points make, the marked piece's destruction bonus, and undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/spawn_points/add_spawn_points_activated.h"
#include "actions/action_activate_x_cost_ability.h"
#include "actions/action_destroy.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/encumbered_spawn_points.h"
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
    // Activates a variable-cost ability with the X, paying nothing.
    int activate_with_x(activated_ability* ability, int x) {
        action_activate_x_cost_ability* activation = g.take_pooled<action_activate_x_cost_ability>();
        activation->init(&b.silver, ability, 0, x, 0, 0, nullptr);
        return g.execute_action(activation);
    }
    // Plays on from the legal actions and the queued triggers, noting the
    // texts of every action taken: a single one unasked, the first of
    // several only when told to (the order of triggers).
    std::vector<std::string> walk(bool first_of_several = false) {
        std::vector<std::string> taken;
        for (int guard = 0; guard < 50; ++guard) {
            std::vector<std::string> now = offered();
            if (now.empty()) {
                if (g.resolution_stack.empty() && g.triggered_queue.empty()) break;
                continue;
            }
            if (now.size() != 1 && !first_of_several) break;
            taken.push_back(now.front());
            g.execute_action(g.legal_actions.front());
        }
        return taken;
    }
    // Whether one of the texts ends with the ending.
    static bool has(const std::vector<std::string>& texts, const std::string& ending) {
        for (const std::string& t : texts) {
            if (t.size() >= ending.size() && t.compare(t.size() - ending.size(), ending.size(), ending) == 0)
                return true;
        }
        return false;
    }
};

TEST(SpawnPointGainAbilities, TheVariableGainOffersTheXPaidAndTheBonusFormGrowsTheBonusPoints) {
    gain_board board;
    piece* well = board.seat("wellspring.qpd");
    activated_ability* gain = well->activated_abilities[0];
    activated_ability* tribute = well->activated_abilities[1];
    const int points = board.silver_pool().points;
    const std::string ready = dump_state(board.g);
    const int frame = board.activate_with_x(gain, 2);
    // X = 2 counts, not the calculation's 7.
    EXPECT_TRUE(board.has(board.walk(), "Gain additional 2 spawn point(s)"));
    EXPECT_EQ(points + 2, board.silver_pool().points);
    EXPECT_EQ("Well: " + board.b.silver.name + " had 2 spawn point(s) added to their pool",
              board.texts.texts().back());
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));

    // X = 0 offers nothing.
    const int zero = board.activate_with_x(gain, 0);
    EXPECT_FALSE(board.has(board.walk(), "Gain additional 0 spawn point(s)"));
    EXPECT_EQ(points, board.silver_pool().points);
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(zero);

    const int bonus = board.activate(tribute);
    EXPECT_TRUE(board.has(board.walk(), "Gain additional 2 bonus spawn point(s)"));
    EXPECT_EQ(points, board.silver_pool().points);
    EXPECT_EQ(2, board.g.bonus_spawn_points[0]);
    EXPECT_EQ("Tribute: " + board.b.silver.name + " gained 2 bonus spawn point(s)", board.texts.texts().back());
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(bonus);
    EXPECT_EQ(ready, dump_state(board.g));

    // A copy keeps the calculation and the bonus flag for its new owner.
    testing::internal::CaptureStdout();
    auto* copy = dynamic_cast<add_spawn_points_activated*>(clone_ability(&board.g, tribute, board.b.seer));
    testing::internal::GetCapturedStdout();
    ASSERT_NE(nullptr, copy);
    EXPECT_TRUE(copy->bonus_points);
    EXPECT_EQ(tribute->desc, copy->desc);
    EXPECT_EQ(board.b.seer, copy->owner);
}

TEST(SpawnPointGainAbilities, TheTriggeredGainsGoToTheActingPlayerAndFileAnEncumberedBatch) {
    gain_board board;
    board.seat("wellspring.qpd");
    board.silver_pool().points = 0;
    const int gold_points = board.g.spawn_pools[1]->points;
    // Gold acts when the phase ends: Tide pays Gold, the encumbered batch
    // goes to the owner's side.
    board.g.first_player = &board.b.gold;
    board.g.commit_frame(nullptr);
    ASSERT_EQ(&board.b.gold, board.g.get_acting_player());
    const std::string ready = dump_state(board.g);
    const int frame = board.g.frame_counter + 1;
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, &board.g, nullptr);
    board.walk(true);
    EXPECT_EQ(gold_points + 1, board.g.spawn_pools[1]->points);
    EXPECT_EQ(0, board.silver_pool().points);
    ASSERT_EQ(1u, board.silver_pool().encumbered.size());
    EXPECT_EQ("Adding 2 encumbered spawn point(s) to pool " + board.silver_pool().name, board.texts.texts().back());
    zone* portal = board.b.at("C1");
    // Not one-shot: paying Brute's 1 leaves 1 in the batch.
    board.silver_pool().pay_aspect_cost(&board.g, board.b.brute, portal, &board.b.silver);
    ASSERT_EQ(1u, board.silver_pool().encumbered.size());
    EXPECT_EQ(1, board.silver_pool().encumbered[0]->amount);
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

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
