// Chaos Drive loaded from its fixture file: it triggers only as its
// controller's own spawn phase begins, rolls, and moves the owner forward,
// right or left as its controller sees the board, unless the edge or a
// refusal keeps it in place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/push_pull/triggered_board.h"
#include "foundation/enumerations.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/state_dump.h"

namespace {

struct ChaosDrive : triggered_board {
    ChaosDrive() : triggered_board("exchanges/chaos_runner.qpd", "ZONE_C3") {}
};

TEST_F(ChaosDrive, EachRollMovesTheOwnerItsWayInItsOwnSpawnPhase) {
    struct drive {
        const char* face;
        const char* cell;
    };
    set_turn(t.silver, t.gold, PHASE_ID_SPAWN_P1);
    arm(0);
    const std::string before = dump_state(g);
    for (const drive& d : {drive{"1", "C2"}, drive{"2", "C2"}, drive{"3", "B3"}, drive{"4", "B3"}, drive{"5", "D3"},
                           drive{"6", "D3"}}) {
        heard.clear();
        faces = {d.face};
        const int frame = raise(EVENT_ID_PHASE_ENTER);
        next_offer();
        EXPECT_EQ(d.cell, owner->zone->name) << d.face;
        ASSERT_FALSE(lines().empty());
        EXPECT_NE(std::string::npos, lines()[0].find(std::string("Silver rolled a d6 die, result ") + d.face));
        g.undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(g));
    }
}

TEST_F(ChaosDrive, OtherPhasesTheEdgeAndRefusalsLeaveItInPlace) {
    arm(0);
    // The opponent's spawn phase: no roll.
    set_turn(t.silver, t.gold, PHASE_ID_SPAWN_P2);
    raise(EVENT_ID_PHASE_ENTER);
    next_offer();
    EXPECT_TRUE(lines().empty());
    // As the second player, Spawn P2 is its own.
    set_turn(t.gold, t.silver, PHASE_ID_SPAWN_P2);
    faces = {"3"};
    raise(EVENT_ID_PHASE_ENTER);
    next_offer();
    EXPECT_EQ("B3", owner->zone->name);

    // At the edge the roll is spent without a move.
    relocate(owner, "ZONE_A3");
    faces = {"3"};
    heard.clear();
    raise(EVENT_ID_PHASE_ENTER);
    next_offer();
    EXPECT_EQ("A3", owner->zone->name);
    EXPECT_EQ(1u, lines().size());

    // An owner that may not move does not roll.
    hook_keeper hooks;
    hooks.add(g.can_move_checks, HOOK_LAYER_RESTRICT, [](bool* out, game_state*, player*, piece*) {
        *out = false;
        return true;
    });
    heard.clear();
    raise(EVENT_ID_PHASE_ENTER);
    next_offer();
    EXPECT_TRUE(lines().empty());
}

}  // namespace
