/*
 * Tests for action_and_put_all_matching, which, after its piece action, moves every piece matching
 * the piece conditions into the first zone matching the zone conditions. Pieces the can-move
 * checks refuse stay where they are, as do pieces the cell's stacking limit will not take. The
 * report lists the pieces moved, in order. The announce flag makes each move show up as a
 * PIECE_MOVED event that carries the ability's name. A pass or a failed piece action moves
 * nothing, and undoing to the activation restores every move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/action_and_put_all_matching.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_creature.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_name_equals.h"
#include "conditions/zone_is_controllers_reserves.h"
#include "conditions/zone_is_local_to_reference.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/event_recorder.h"
#include "support/piece_action_board.h"
#include "support/state_dump.h"

namespace {

struct ActionAndPutAllMatching : ::testing::Test, piece_action_board {
    piece_in_play in_play;
    piece_is_enemy enemy;
    piece_is_ally ally;
    piece_is_creature creature;
    zone_is_local_to_reference seer_cell;
    zone_is_controllers_reserves own_reserves;
    piece_name_equals nowhere{"Nobody"};

    // Lists "name zone" for each requested piece, in the order of g.all_pieces and not in the
    // order of the names given.
    std::vector<std::string> zones_of(const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (piece* p : g.all_pieces) {
            for (const std::string& n : names) {
                if (p->name == n) out.push_back(p->name + " " + p->zone->name);
            }
        }
        return out;
    }
};

TEST_F(ActionAndPutAllMatching, MovesEveryMatchingPieceThatMayEnterTheFirstMatchingZone) {
    struct put_case {
        const char* name;
        condition* destination;
        // The row's destination field is not used; the zone condition is picked by index further
        // down.
        bool moves_refused;  // the can-move rule refuses every piece
        std::string report;
    };
    const std::vector<put_case> cases = {
        // Silver may have four creatures in a cell: Seer (no ally of its
        // own) and Squire stand there already, Squire is moved again where
        // it is, Scout and Raider fill the cell, the rest are refused.
        {"into the Seer's cell", nullptr, false, "10030 Squire Scout Raider"},
        // Only pieces off the board arrive: the cells' pieces may not move.
        {"into the Seer's cell, no moves", nullptr, true, "10030 Recruit Fallen"},
        // No stacking and no can-move rule for a zone off the board.
        {"into the reserves, no moves", nullptr, true,
         "10030 Squire Scout Raider Recruit Fallen Exile"},
        {"no such zone", nullptr, false, "10030"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const put_case& c = cases[i];
        SCOPED_TRACE(c.name);
        piece_action_board t;
        hook_keeper hooks;
        if (c.moves_refused) {
            // The auto&& pack takes any arguments, so this refuses every move check it sees.
            hooks.add(t.g.can_move_checks, HOOK_LAYER_RESTRICT, [](bool* out, auto&&...) {
                *out = false;
                return true;
            });
        }
        // Rows 0 and 1 use the Seer's cell, row 2 uses Silver's reserves, and row 3 uses a
        // condition that matches no zone, so its report is empty.
        condition* destination = i < 2 ? static_cast<condition*>(&seer_cell)
                                       : i == 2 ? static_cast<condition*>(&own_reserves) : &nowhere;
        // Sacrificing Stalker is the piece action; Silver's creatures are the pieces moved.
        action_and_put_all_matching rally(t.b.seer, ACTION_SACRIFICE, {&enemy, &in_play}, {&ally, &creature},
                                          {destination}, false, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0,
                                          "Rally", "");
        t.activate(&rally);
        t.play({"Rally: Choose to sacrifice piece Stalker"});
        EXPECT_EQ(std::vector<std::string>{c.report}, t.reports);
        // Once the choice is made, nothing further is offered.
        EXPECT_TRUE(t.offered().empty());
    }
}

TEST_F(ActionAndPutAllMatching, AnnouncesEachMoveAndUndoesThemAll) {
    action_and_put_all_matching rally(b.seer, ACTION_SACRIFICE, {&enemy, &in_play}, {&ally, &creature},
                                      {&seer_cell}, true, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, "Rally", "");
    // The recorder is set up before the activation so it catches the sacrifice too.
    event_recorder moves;
    moves.listen(g, {EVENT_ID_PIECE_MOVED});
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);
    const int frame = activate(&rally);
    play({"Rally: Choose to sacrifice piece Stalker"});
    // The Seer was already in C3; the cell's four places fill with Scout and Raider, so Recruit
    // stays in the reserves.
    EXPECT_EQ((std::vector<std::string>{"Seer C3", "Scout C3", "Raider C3", "Recruit Silver Reserves"}),
              zones_of({"Seer", "Scout", "Raider", "Recruit"}));
    // The sacrifice comes without the prefix, while each announced move carries "Rally:",
    // including Squire's move from C3 back to C3.
    EXPECT_EQ((std::vector<std::string>{"Stalker was moved from E3 to Gold Graveyard",
                                        "Rally: Squire was moved from C3 to C3", "Rally: Scout was moved from C4 to C3",
                                        "Rally: Raider was moved from C5 to C3"}),
              moves.texts());

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    // The undo puts the ability back at state 1 and Scout back in C4.
    EXPECT_EQ(1, rally.state);
    EXPECT_EQ(b.at("C4"), b.scout->zone);
}

TEST_F(ActionAndPutAllMatching, APassOrAFailedPieceActionMovesNothing) {
    action_and_put_all_matching rally(b.seer, ACTION_SACRIFICE, {&enemy, &in_play}, {&ally, &creature},
                                      {&seer_cell}, true, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, "Rally", "");
    activate(&rally);
    play({"Pass on Seer's \"may\" ability 'Rally'"});
    // A pass ends the ability at state 3 with nothing moved.
    EXPECT_EQ(3, rally.state);
    EXPECT_EQ(b.at("C4"), b.scout->zone);

    g.cells_by_eval_score[0].clear();
    g.cells_by_eval_score[1].clear();
    action_and_put_all_matching scatter(b.seer, ACTION_DISRUPT, {&enemy, &in_play}, {&ally, &creature},
                                        {&seer_cell}, false, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, "Scatter",
                                        "");
    activate(&scatter);
    play({"Disrupt Brute"});  // no cell to go to: destroyed instead
    EXPECT_EQ(3, scatter.state);
    EXPECT_EQ(b.at("C4"), b.scout->zone);
    // The pass reports "untargeted"; the failed disruption reports the category with an empty
    // list.
    EXPECT_EQ((std::vector<std::string>{"10030 untargeted", "10030"}), reports);
}

}  // namespace
