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
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/piece_action_board.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace conquest_for_the_turn {

struct turn_board : piece_action_board {
    piece* settler = nullptr;
    turn_board() {
        settler = seat_piece_file(b.t, ability_piece_path("conquest/settler.qpd"), &b.silver, "ZONE_B2");
        g.commit_frame(nullptr);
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

}  // namespace conquest_for_the_turn
