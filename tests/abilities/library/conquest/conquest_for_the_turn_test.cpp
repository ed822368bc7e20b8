// Colonize and Bloodtax, loaded from their test piece file: the cell that
// scores for the turn, the turn in which nobody scores for claiming, their
// end with the turn, and undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/piece_action_board.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"
#include "turns/phase_conquest.h"

namespace conquest_for_the_turn {

struct turn_board : piece_action_board {
    piece* settler = nullptr;
    turn_board() {
        settler = seat_piece_file(b.t, ability_piece_path("conquest/settler.qpd"), &b.silver, "ZONE_B2");
        g.commit_frame(nullptr);
    }
    // The conquest the phase would score for the side now.
    int conquest(player& side) {
        phase_conquest scoring;
        return scoring.conquest_points(&g, &side);
    }
    // Makes the cell a scoring cell of the side by the rules, worth the
    // value.
    void rules_scoring(const std::string& cell_name, player& side, int value) {
        zone* cell = b.at(cell_name);
        const int s = side.is_silver ? 0 : 1;
        cell->scoring_cell[s] = true;
        cell->conquest_value[s] = value;
        g.scoring_cell_masks[s] |= cell->mask;
    }
    // A phase ends: Bloodtax triggers and resolves.
    void end_phase() {
        event_entity::notify_event(EVENT_ID_PHASE_EXIT, &g, nullptr);
        offered();
        play({});
    }
};

TEST(ConquestForTheTurn, ColonizeMakesItsCellScoreForItsControllerThisTurn) {
    turn_board board;
    activated_ability* colonize = board.settler->activated_abilities[0];
    EXPECT_EQ("Colonize 3", colonize->desc);
    zone* cell = board.b.at("B2");
    ASSERT_FALSE(board.g.is_scoring_cell(cell, &board.b.silver));
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(colonize);
    board.play({});
    EXPECT_EQ(std::vector<std::string>{"10202"}, board.reports);
    EXPECT_TRUE(board.g.is_scoring_cell(cell, &board.b.silver));
    EXPECT_EQ(3, run_cell_conquest_modifiers(board.g.cell_conquest_modifiers, &board.g, cell, &board.b.silver));
    const int before_end = board.g.frame_counter + 1;
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    EXPECT_FALSE(board.g.is_scoring_cell(cell, &board.b.silver));
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(before_end);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(ConquestForTheTurn, TheConquestPhaseScoresColonizeAndClaimBonusesThisTurnOnly) {
    turn_board board;
    zone* cell = board.b.at("B2");
    piece* hall = seat_piece_file(board.b.t, ability_piece_path("conquest/banner_hall.qpd"), &board.b.silver,
                                  "ZONE_B2");
    // Gold's D4 scores 2 for it by the rules; Silver has no scoring cell.
    board.rules_scoring("D4", board.b.gold, 2);
    board.g.commit_frame(nullptr);
    const int gold_rules = board.conquest(board.b.gold);
    EXPECT_EQ(2, gold_rules);
    EXPECT_EQ(0, board.conquest(board.b.silver));
    const int frame = board.activate(board.settler->activated_abilities[0]);
    board.play({});
    // The cell's 3, and 2 more for Settler's claim with the hall (which is
    // no ally of itself).
    EXPECT_EQ(3 + 2, board.conquest(board.b.silver));
    EXPECT_EQ(gold_rules, board.conquest(board.b.gold));
    const int hall_leaves = board.g.frame_counter + 1;
    board.g.move_piece(hall, hall->zone, board.g.silver_graveyard, false, "test");
    board.g.commit_frame(nullptr);
    EXPECT_EQ(3, board.conquest(board.b.silver));
    board.g.undo_to_frame(hall_leaves);
    // The next turn the cell is no scoring cell of Silver's again.
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    board.g.commit_frame(nullptr);
    EXPECT_FALSE(board.g.is_scoring_cell(cell, &board.b.silver));
    EXPECT_EQ(0, board.conquest(board.b.silver));
    board.g.undo_to_frame(frame);

    // Colonize on a cell that scores 1 already: worth 3 this turn, its
    // rules value again afterwards.
    board.rules_scoring("B2", board.b.silver, 1);
    board.g.commit_frame(nullptr);
    const int silver_rules = board.conquest(board.b.silver);
    EXPECT_EQ(1 + 2, silver_rules);
    const std::string ready = dump_state(board.g);
    const int again = board.activate(board.settler->activated_abilities[0]);
    board.play({});
    EXPECT_EQ(3 + 2, board.conquest(board.b.silver));
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    board.g.commit_frame(nullptr);
    EXPECT_TRUE(board.g.is_scoring_cell(cell, &board.b.silver));
    EXPECT_EQ(silver_rules, board.conquest(board.b.silver));
    board.g.undo_to_frame(again);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(ConquestForTheTurn, AfterBloodtaxNobodyScoresForClaimingUntilTheTurnEnds) {
    turn_board board;
    EXPECT_EQ("Bloodtax", board.settler->triggered_abilities.at(0)->desc);
    board.rules_scoring("B2", board.b.silver, 2);
    board.rules_scoring("D4", board.b.gold, 2);
    board.g.bonus_conquest[1] = 1;
    board.g.commit_frame(nullptr);
    const int silver = board.conquest(board.b.silver);
    const int gold = board.conquest(board.b.gold);
    ASSERT_GT(silver, 0);
    ASSERT_GT(gold, 1);
    const std::string ready = dump_state(board.g);
    const int frame = board.g.frame_counter + 1;
    board.end_phase();
    // No claims count; bonus conquest still does.
    EXPECT_EQ(0, board.conquest(board.b.silver));
    EXPECT_EQ(1, board.conquest(board.b.gold));
    EXPECT_TRUE(board.reports.empty());
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    board.g.commit_frame(nullptr);
    EXPECT_EQ(silver, board.conquest(board.b.silver));
    EXPECT_EQ(gold, board.conquest(board.b.gold));
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

}  // namespace conquest_for_the_turn
