// The abilities that make claiming a cell worth more conquest, loaded from
// their test piece files: the static bonus per claiming piece while its
// owner is in play, the activated bonus for the turn, and undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/piece_action_board.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace claim_bonus {

struct claim_board : piece_action_board {
    piece* seat(const std::string& file) {
        piece* p = seat_piece_file(b.t, ability_piece_path("conquest/" + file), &b.silver, "ZONE_B2");
        g.commit_frame(nullptr);
        return p;
    }
    int bonus(piece* claimant) {
        return run_claim_conquest_bonus_modifiers(g.claim_conquest_bonus_modifiers, &g, claimant->zone, claimant);
    }
};

TEST(ClaimBonusAbilities, TheActivatedBonusGoesWithItsPiecesUntilTheTurnEnds) {
    claim_board board;
    piece* horn = board.seat("war_horn.qpd");
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(horn->activated_abilities[0]);
    board.play({});
    EXPECT_EQ(std::vector<std::string>{"10003"}, board.reports);
    EXPECT_EQ(3, board.bonus(board.b.brute));
    EXPECT_EQ(0, board.bonus(board.b.stalker));
    // The set of pieces is fixed: the owner leaving changes nothing, and the
    // bonus follows Brute to another cell.
    board.g.move_piece(horn, horn->zone, board.g.silver_graveyard, false, "test");
    board.b.move(board.b.brute, "E5");
    EXPECT_EQ(3, board.bonus(board.b.brute));
    board.b.move(board.b.brute, "D4");
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    EXPECT_EQ(0, board.bonus(board.b.brute));
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

}  // namespace claim_bonus
