// The abilities that keep pieces from being spawned, loaded from their test
// piece files: the name ban chosen from the opponent's reserves, the
// attribute threshold that a later resolution retunes, the persistent rule
// with its allow conditions, and undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/spawn_points/cant_spawn_match_attribute_x.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "support/piece_action_board.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace spawn_restrictions {

struct restriction_board : piece_action_board {
    piece* seat(const std::string& file) {
        piece* p = seat_piece_file(b.t, ability_piece_path("spawn_points/" + file), &b.silver, "ZONE_B2");
        g.commit_frame(nullptr);
        return p;
    }
    // A piece may spawn only if every hook in the game's can_spawn checks allows it; one refusal
    // is enough to forbid it.
    bool may_spawn(piece* p) { return run_can_spawn_checks(g.can_spawn_checks, &g, p); }
};

TEST(SpawnRestrictionAbilities, TheChosenNameCannotBeSpawnedBySidesUntilTheTurnEnds) {
    restriction_board board;
    // Gold's reserves: Lurker, then Grub twice; Silver holds a Grub and a
    // Grubs of its own.
    piece* grub = board.b.t.add_piece(&board.b.gold, "Grub", "ZONE_GOLD_RESERVES");
    board.b.t.add_piece(&board.b.gold, "Grub", "ZONE_GOLD_RESERVES");
    piece* own_grub = board.b.t.add_piece(&board.b.silver, "Grub", "ZONE_SILVER_RESERVES");
    piece* grubs = board.b.t.add_piece(&board.b.silver, "Grubs", "ZONE_SILVER_RESERVES");
    board.g.commit_frame(nullptr);
    piece* supressor = board.seat("supressor.qpd");
    activated_ability* supress = supressor->activated_abilities[0];
    EXPECT_EQ("Supress", supress->desc);
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(supress);
    board.play({});
    const std::vector<std::string> offers = board.offered();
    ASSERT_EQ(2u, offers.size());
    EXPECT_NE(std::string::npos, offers[0].find("'Lurker'")) << offers[0];
    EXPECT_NE(std::string::npos, offers[1].find("'Grub'")) << offers[1];
    // The ban matches the exact name for both sides: Silver's own Grub is blocked, while Silver's
    // Grubs differs by one letter and stays allowed.
    board.choose(offers[1]);
    board.play({});
    EXPECT_EQ("Supress: Name 'Grub' chosen", board.texts.texts().back());
    EXPECT_FALSE(board.may_spawn(grub));
    EXPECT_FALSE(board.may_spawn(own_grub));
    EXPECT_TRUE(board.may_spawn(grubs));
    EXPECT_TRUE(board.may_spawn(board.b.lurker));
    // The turn's end lifts the ban at once, before any commit.
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    EXPECT_TRUE(board.may_spawn(grub));
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(SpawnRestrictionAbilities, ALaterThresholdGovernsTheEarlierBanAndUndoRestoresIt) {
    restriction_board board;
    // Powers chosen on either side of the thresholds: Brute 2 is allowed under the first ban but
    // refused under X = 3, and Stalker 4 stays allowed under both.
    board.b.brute->power = 2;
    board.b.stalker->power = 4;
    piece* supressor = board.seat("supressor.qpd");
    auto* ban = dynamic_cast<cant_spawn_match_attribute_x*>(supressor->activated_abilities[1]);
    ASSERT_NE(nullptr, ban);
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(ban);
    board.play({});
    EXPECT_TRUE(board.may_spawn(board.b.brute));
    EXPECT_FALSE(board.may_spawn(board.b.lurker));  // power 0
    const int second = board.g.frame_counter + 1;
    // Retunes the same ability object, so its second resolution raises the limit that the earlier
    // ban also applies.
    ban->x_calculation = board.amount(3);
    board.activate(ban);
    board.play({});
    EXPECT_FALSE(board.may_spawn(board.b.brute));
    EXPECT_TRUE(board.may_spawn(board.b.stalker));
    // Undoing the second resolution brings back the earlier limit, so Brute may spawn again.
    board.g.undo_to_frame(second);
    EXPECT_TRUE(board.may_spawn(board.b.brute));
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    EXPECT_TRUE(board.may_spawn(board.b.lurker));
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

// The gate's rule keeps Brute out outside the conquest phase and gives no answer for other pieces;
// it still holds after the gate moves to the reserves.
TEST(SpawnRestrictionAbilities, APersistentRuleHoldsWhereverItsPieceIs) {
    restriction_board board;
    piece* gate = board.seat("conquest_gate.qpd");
    // Not the conquest phase: Brute is kept out, others get no answer.
    EXPECT_FALSE(board.may_spawn(board.b.brute));
    EXPECT_TRUE(board.may_spawn(board.b.stalker));
    board.g.move_piece(gate, gate->zone, board.g.silver_reserves, false, "test");
    board.g.commit_frame(nullptr);
    EXPECT_FALSE(board.may_spawn(board.b.brute));
}

}  // namespace spawn_restrictions
