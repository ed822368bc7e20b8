/*
 * Tests the moves a player makes in an action phase: spawning a piece from reserves, shifting a
 * piece between cells, and declaring to strike or to shift. The fixture gives Silver 5 spawn
 * points, puts Ash in Silver's reserves and Bone in B2, and records info, spawning and
 * action-phase-choice events. It then commits a frame, so undo_open_changes rewinds each test's
 * work. A spawn moves at once unless its announcement queues a triggered group, in which case the
 * move waits for a second execute. The tests also pin menu texts, type ids, search-mode behaviour
 * and which fields equality compares.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_continue_on.h"
#include "actions/action_declare_shifting.h"
#include "actions/action_declare_striking.h"
#include "actions/action_shift.h"
#include "actions/action_spawn_piece.h"
#include "foundation/enumerations.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "support/runner_game.h"
#include "players/spawn_pool.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"

namespace {

struct PhaseMoves : ::testing::Test {
    runner_game g;
    game_state* game = &g.game;
    piece* ash = g.add_piece(&g.silver, "Ash", "ZONE_SILVER_RESERVES");
    piece* bone = g.creature(&g.silver, "Bone", "B2");
    event_recorder events;
    action_group_list out;

    // Each player is linked to its pool before points are added, so get_spawn_points reads
    // Silver's 5 and Gold's 0.
    void SetUp() override {
        ash->set_name("Ash (A)");
        bone->set_name("Bone (B)");
        g.silver.spawn_pool = game->spawn_pools[0];
        g.gold.spawn_pool = game->spawn_pools[1];
        game->spawn_pools[0]->add_points(game, 5, false);
        game->first_player = &g.silver;
        game->second_player = &g.gold;
        g.set_phase(PHASE_ID_ACTION1_P1);
        events.listen(*game, {EVENT_ID_INFO, EVENT_ID_PIECE_SPAWNING, EVENT_ID_CHOSE_FOR_ACTION_PHASE});
        game->commit_frame(nullptr);
    }
};

TEST_F(PhaseMoves, MenuTextsNameThePieceWithItsTagAndTheZoneInBrackets) {
    action_spawn_piece spawn;
    spawn.init(&g.silver, &g.silver, ash, g.cell("A5"), true);
    action_shift shift;
    shift.init(&g.silver, g.cell("B2"), g.cell("B3"), bone);
    action_declare_shifting shifting;
    shifting.init(&g.silver, &g.silver);
    action_declare_striking striking;
    striking.init(&g.silver, &g.silver);

    EXPECT_EQ("Spawn Ash (A) in [A5]", spawn.to_string());
    EXPECT_EQ("Shift Bone (B) to [B3]", shift.to_string());
    EXPECT_EQ("Choose to shift for this action phase", shifting.to_string());
    EXPECT_EQ("Choose to strike for this action phase", striking.to_string());
    // Type ids are checked as literal numbers, so renumbering action classes breaks this test.
    EXPECT_EQ(10, spawn.type_id);
    EXPECT_EQ(2, shift.type_id);
    EXPECT_EQ(11, shifting.type_id);
    EXPECT_EQ(12, striking.type_id);
}

TEST_F(PhaseMoves, APaidSpawnPaysNotifiesReportsAndMovesInOneStepAndUndoesWhole) {
    const std::string before = dump_state(*game);
    action_spawn_piece spawn;
    spawn.init(&g.silver, &g.silver, ash, g.cell("A5"), true);

    // A paid spawn finishes in one execute that returns false: it pays 1 of the 5 points, records
    // the spawning event before the info line, moves Ash and leaves state 2.
    EXPECT_FALSE(spawn.execute(game, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(g.cell("A5"), ash->zone);
    EXPECT_EQ(4, game->get_spawn_points(&g.silver));
    EXPECT_EQ(2, spawn.state);
    ASSERT_GE(events.lines().size(), 2u);
    EXPECT_EQ("704 *", events.lines()[0]);
    EXPECT_EQ("1 Spawning Ash (A) from Silver Reserves to A5 704", events.lines()[1]);

    // Undoing the open changes also restores the action's own state to 1, which lets the same
    // object execute again.
    game->undo_open_changes();
    EXPECT_EQ(before, dump_state(*game));
    EXPECT_EQ(1, spawn.state);
    EXPECT_EQ(game->silver_reserves, ash->zone);

    // The same object runs again after the undo.
    events.clear();
    EXPECT_FALSE(spawn.execute(game, out));
    EXPECT_EQ(g.cell("A5"), ash->zone);
    EXPECT_EQ(4, game->get_spawn_points(&g.silver));
    EXPECT_EQ("704 *", events.lines()[0]);
}

TEST_F(PhaseMoves, AnUnpaidSpawnDuringASearchLeavesThePoolsAndRaisesNoText) {
    g.set_searching(true);
    action_spawn_piece spawn;
    // Unpaid and during a search: both pools keep their points and only the spawning event is
    // heard, with no info line.
    spawn.init(&g.silver, &g.silver, ash, g.cell("A5"), false);
    EXPECT_FALSE(spawn.execute(game, out));
    EXPECT_EQ(g.cell("A5"), ash->zone);
    EXPECT_EQ(5, game->get_spawn_points(&g.silver));
    EXPECT_EQ(0, game->get_spawn_points(&g.gold));
    EXPECT_EQ((std::vector<std::string>{"704 *"}), events.lines());
}

TEST_F(PhaseMoves, ASpawnWhoseAnnouncementQueuesAResolutionMovesInItsSecondStep) {
    action_continue_on reaction;
    reaction.init(&g.gold, "React");
    // The listener queues a one-action group whenever a spawn is announced, as a triggered
    // reaction would.
    event_listener queue_reaction = [&](int, game_state* where, const std::string&, void*) {
        where->queue_action_group(where->make_single_action_group(&reaction));
    };
    game->add_event_listener(EVENT_ID_PIECE_SPAWNING, &queue_reaction);

    action_spawn_piece spawn;
    spawn.init(&g.silver, &g.silver, ash, g.cell("A5"), true);
    // execute returns true after paying 1 but before moving, so Ash is still in reserves.
    EXPECT_TRUE(spawn.execute(game, out));
    EXPECT_EQ(game->silver_reserves, ash->zone);
    EXPECT_EQ(4, game->get_spawn_points(&g.silver));

    game->triggered_queue.clear();
    // With the queue cleared, the second execute moves Ash and the count stays 4, so payment is
    // not repeated.
    EXPECT_FALSE(spawn.execute(game, out));
    EXPECT_EQ(g.cell("A5"), ash->zone);
    EXPECT_EQ(4, game->get_spawn_points(&g.silver));
}

TEST_F(PhaseMoves, AShiftRecordsThePieceAndMovesItFromTheZoneCapturedAtInit) {
    const std::string before = dump_state(*game);
    action_shift shift;
    // The source zone is captured from bone->zone at init; the move adds Bone to shifted_pieces,
    // and undo removes both.
    shift.init(&g.silver, bone->zone, g.cell("C3"), bone);
    EXPECT_FALSE(shift.execute(game, out));
    EXPECT_EQ(g.cell("C3"), bone->zone);
    EXPECT_EQ((std::vector<piece*>{bone}), game->shifted_pieces);
    game->undo_open_changes();
    EXPECT_EQ(before, dump_state(*game));
}

TEST_F(PhaseMoves, DeclarationsRecordTheModeAndBuildTheirTextsOnlyOutsideASearch) {
    action_declare_striking striking;
    striking.init(&g.silver, &g.silver);
    EXPECT_FALSE(striking.execute(game, out));
    // Striking in the first action phase stores its mode at index 0 and reports a text outside a
    // search.
    EXPECT_EQ(2, game->action_phase_modes[0]);
    ASSERT_FALSE(events.lines().empty());
    EXPECT_EQ("1 Silver chose to strike for this action phase -", events.lines()[0]);

    events.clear();
    g.set_phase(PHASE_ID_ACTION2_P1);
    g.set_searching(true);
    action_declare_shifting shifting;
    shifting.init(&g.silver, &g.silver);
    EXPECT_FALSE(shifting.execute(game, out));
    // In the second action phase, during a search, shifting stores its mode at index 1.
    EXPECT_EQ(1, game->action_phase_modes[1]);
    // The choice is heard, without a text.
    EXPECT_EQ(std::vector<std::string>{"800 -"}, events.lines());

    game->undo_open_changes();
    // One undo rewinds both declarations, resetting both modes to 0.
    EXPECT_EQ(0, game->action_phase_modes[0]);
    EXPECT_EQ(0, game->action_phase_modes[1]);
}

TEST_F(PhaseMoves, EqualityComparesNamesZoneIdsAndStateNotPayment) {
    piece* twin = g.add_piece(&g.gold, "Ash", "ZONE_GOLD_RESERVES");
    twin->set_name("Ash (A)");
    piece* other = g.add_piece(&g.silver, "Ash", "ZONE_SILVER_RESERVES");
    other->set_name("Ash (C)");

    action_spawn_piece paid, unpaid, elsewhere, other_piece, later;
    paid.init(&g.silver, &g.silver, ash, g.cell("A5"), true);
    // twin is Gold's piece in Gold's reserves, unpaid and with a different second player, yet its
    // shown name matches, so it is expected equal to paid.
    unpaid.init(&g.silver, &g.gold, twin, g.cell("A5"), false);
    elsewhere.init(&g.silver, &g.silver, ash, g.cell("B5"), true);
    other_piece.init(&g.silver, &g.silver, other, g.cell("A5"), true);
    later.init(&g.silver, &g.silver, ash, g.cell("A5"), true);
    // Same spawn, but state 2 makes it unequal to a fresh one.
    later.state = 2;

    action_shift up, same, reverse, longer;
    up.init(&g.silver, g.cell("B2"), g.cell("B3"), bone);
    same.init(&g.silver, g.cell("B2"), g.cell("B3"), bone);
    reverse.init(&g.silver, g.cell("B3"), g.cell("B2"), bone);
    // longer shares the destination with up but starts in B1, so the start cell counts too.
    longer.init(&g.silver, g.cell("B1"), g.cell("B3"), bone);

    action_declare_shifting shifting, shifting_too, gold_shifting;
    shifting.init(&g.silver, &g.silver);
    // The second player differs here, yet the declarations are expected equal; the acting player
    // and class decide.
    shifting_too.init(&g.silver, &g.gold);
    gold_shifting.init(&g.gold, &g.gold);
    action_declare_striking striking;
    striking.init(&g.silver, &g.silver);

    const struct {
        const action* a;
        const action* b;
        bool equal;
    } cases[] = {
        {&paid, &unpaid, true},        {&paid, &elsewhere, false},    {&paid, &other_piece, false},
        {&paid, &later, false},        {&up, &same, true},            {&up, &reverse, false},
        {&up, &longer, false},         {&paid, &up, false},           {&shifting, &shifting_too, true},
        {&shifting, &gold_shifting, false}, {&shifting, &striking, false},
    };
    // Every pair is checked in both directions, so equality must be symmetric.
    for (const auto& c : cases) {
        EXPECT_EQ(c.equal, c.a->equals(*c.b)) << c.a->to_string() << " / " << c.b->to_string();
        EXPECT_EQ(c.equal, c.b->equals(*c.a)) << c.b->to_string() << " / " << c.a->to_string();
    }
}

}  // namespace
