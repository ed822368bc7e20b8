/*
 * Tests game_state zone moves: move_piece and the spawn, graveyard, sacrifice, banish and removal
 * calls that go through it. Each test checks the events heard, the piece's zone and list position,
 * the state reset on leaving play, and undo back to a dumped snapshot. MovementTest gives both
 * players their off-board zones, records a chosen set of event ids, and commits a frame, so
 * undo_open_changes rolls back only what a test does. Listeners added in a test watch the data of
 * an event as it is sent, to check what still holds at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_changed_zone.h"
#include "journal/events/event_info_piece_entered_play.h"
#include "journal/events/event_info_piece_exited_play.h"
#include "journal/events/event_info_piece_sacrificed.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// Gives both players their off-board zones.
void seat_off_board_zones(test_game& t) {
    // Each player is given the reserves, graveyard and out-of-play zones that match its colour.
    for (player* p : {&t.silver, &t.gold}) {
        bool silver = p == &t.silver;
        p->reserves = t.game.zones_by_id[silver ? ZONE_SILVER_RESERVES : ZONE_GOLD_RESERVES];
        p->graveyard = t.game.zones_by_id[silver ? ZONE_SILVER_GRAVEYARD : ZONE_GOLD_GRAVEYARD];
        p->out_of_play = t.game.zones_by_id[silver ? ZONE_SILVER_OUT_OF_PLAY : ZONE_GOLD_OUT_OF_PLAY];
    }
}

struct MovementTest : ::testing::Test {
    test_game t;
    // Members are initialised in declaration order, so t is already built when this reference
    // binds to its game.
    game_state& game = t.game;
    event_recorder events;

    MovementTest() {
        seat_off_board_zones(t);
        events.listen(game, {EVENT_ID_INFO, EVENT_ID_PIECE_ENTERED_PLAY, EVENT_ID_PIECE_EXITED_PLAY,
                             EVENT_ID_PIECE_ENTERED_CELL, EVENT_ID_PIECE_CHANGED_ZONE, EVENT_ID_PIECE_MOVED,
                             EVENT_ID_PIECE_SACRIFICED, EVENT_ID_PIECE_BANISHED, 3005});
        // Commits the setup so later undos stop here.
        game.commit_frame(nullptr);
    }

    // Looks a zone up by its name in the game.
    zone* z(const char* name) { return game.get_zone_by_name(name); }
};

// One row per kind of move: the lines heard, in order ("*" stands for an
// event record; a report's data is the id of the event it describes).
TEST_F(MovementTest, EachKindOfMoveRaisesItsZoneEvents) {
    struct row {
        const char* label;
        const char* from;
        const char* to;
        bool spawned;
        std::vector<std::string> lines;
    };
    // Rows show which events each move raises. A cell-to-cell move raises only the entered-cell
    // record, a move within the same cell or between off-board zones raises a zone change, leaving
    // play raises an exit then a zone change, and entering play raises an entry whose report
    // differs when spawned. Every move ends with a moved report.
    const std::vector<row> rows = {
        {"cell to cell", "ZONE_B2", "ZONE_B3", false,
         {"702 *", "1 Runner entered cell B3 702", "1500 Runner was moved from B2 to B3 *"}},
        {"cell to the same cell", "ZONE_C3", "ZONE_C3", false,
         {"703 *", "1 Runner changed zones 703", "1500 Runner was moved from C3 to C3 *"}},
        {"reserves to graveyard", "ZONE_SILVER_RESERVES", "ZONE_SILVER_GRAVEYARD", false,
         {"703 *", "1 Runner changed zones 703",
          "1500 Runner was moved from Silver Reserves to Silver Graveyard *"}},
        {"leaving play", "ZONE_D4", "ZONE_SILVER_GRAVEYARD", false,
         {"701 *", "1 Runner exited play 701", "703 *", "1 Runner changed zones 703",
          "1500 Runner was moved from D4 to Silver Graveyard *"}},
        {"coming into play", "ZONE_SILVER_RESERVES", "ZONE_A5", false,
         {"700 *", "1 Runner came into play 700", "1500 Runner was moved from Silver Reserves to A5 *"}},
        {"spawned", "ZONE_SILVER_RESERVES", "ZONE_A5", true,
         {"700 *", "1 Runner spawned in A5 700", "1500 Runner was moved from Silver Reserves to A5 *"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        piece* runner = t.add_piece(&t.silver, "Runner", r.from);
        // Clears the recorder after placing the runner so only the move's events are compared.
        events.clear();
        game.move_piece(runner, z(r.from), z(r.to), r.spawned, nullptr);
        EXPECT_EQ(r.lines, events.lines());
        EXPECT_EQ(z(r.to), runner->zone);
        // The moved piece is appended to the end of its destination's list.
        EXPECT_EQ(runner, z(r.to)->pieces.back());
        // The undo puts the runner's zone back. The runner is then erased from its starting list
        // by hand so the next row starts with that zone as it was.
        game.undo_open_changes();
        EXPECT_EQ(z(r.from), runner->zone);
        // Put the fixture back as it was for the next row.
        z(r.from)->pieces.erase(std::find(z(r.from)->pieces.begin(), z(r.from)->pieces.end(), runner));
    }
}

// The call names C3 as the source but the runner stands in B2; B2 is expected to lose it and the
// report to name B2, prefixed with the given source text.
TEST_F(MovementTest, APieceIsTakenFromTheZoneItReallyStandsIn) {
    piece* runner = t.add_piece(&t.silver, "Runner", "ZONE_B2");
    game.move_piece(runner, z("ZONE_C3"), z("ZONE_B3"), false, "Push");
    EXPECT_TRUE(z("ZONE_B2")->pieces.empty());
    EXPECT_EQ(1u, z("ZONE_B3")->pieces.size());
    EXPECT_EQ("1500 Push: Runner was moved from B2 to B3 *", events.lines().back());
}

TEST_F(MovementTest, EnteringPlayCountsTheStayEnablesStaticsAndChecksUniques) {
    piece* first = t.add_piece(&t.silver, "Warden", "ZONE_C3");
    piece* second = t.add_piece(&t.silver, "Warden", "ZONE_SILVER_RESERVES");
    first->is_unique = second->is_unique = true;
    first->unique_name = second->unique_name = "Warden";
    test_static_ability boost(second);
    second->static_abilities.push_back(&boost);
    second->power = 2;
    // Binding alone is not expected to apply the boost; it is expected to take effect once the
    // piece enters play.
    boost.bind(&game, game.all_pieces);

    bool heard_spawned = false;
    int power_heard = -1;
    event_listener reader = [&](int, game_state*, const std::string&, void* data) {
        heard_spawned = static_cast<event_info_piece_entered_play*>(data)->spawned;
        // The static abilities are in force when the entry is heard.
        power_heard = run_power_modifiers(game.power_modifiers, &game, second);
    };
    game.add_event_listener(EVENT_ID_PIECE_ENTERED_PLAY, &reader);

    // Entering play is expected to raise incarnation from 0 to 1 and to put the boost in force
    // before the entry is heard (power 2 + 1 = 3). It is also expected to flag a unique conflict
    // with the Warden already on C3. Undo reverses all three.
    game.move_spawned_piece(second, z("ZONE_SILVER_RESERVES"), z("ZONE_C4"));

    EXPECT_EQ(1, second->incarnation);
    EXPECT_TRUE(heard_spawned);
    EXPECT_EQ(3, power_heard);
    EXPECT_TRUE(game.unique_conflict_pending);
    game.undo_open_changes();
    EXPECT_EQ(0, second->incarnation);
    EXPECT_EQ(2, run_power_modifiers(game.power_modifiers, &game, second));
    EXPECT_FALSE(game.unique_conflict_pending);
}

// While Gold searches, each move still raises its records but sends no report text. The unique
// check still runs, because the first Warden is still on C3 when the second enters C1.
TEST_F(MovementTest, ASearchSendsTheSameNotificationsWithoutAnyText) {
    piece* first = t.add_piece(&t.gold, "Warden", "ZONE_C3");
    piece* second = t.add_piece(&t.gold, "Warden", "ZONE_GOLD_RESERVES");
    first->is_unique = second->is_unique = true;
    first->unique_name = second->unique_name = "Warden";
    t.gold.is_searching = true;
    game.move_piece(second, second->zone, z("ZONE_C1"), false, nullptr);
    game.move_piece(first, first->zone, z("ZONE_GOLD_GRAVEYARD"), false, nullptr);
    t.gold.is_searching = false;
    EXPECT_EQ((std::vector<std::string>{"700 *", "1500 *", "701 *", "703 *", "1500 *"}), events.lines());
    EXPECT_TRUE(game.unique_conflict_pending);
}

// The captive is owned by Gold but controlled by Silver, marked both ways and damaged.
TEST_F(MovementTest, LeavingPlayForgetsMarksDamageAndControlAfterTellingWhoControlledIt) {
    piece* captive = t.add_piece(&t.gold, "Captive", "ZONE_C3");
    game.change_controller(captive, &t.silver);
    game.mark_for_destruction(captive, &t.gold);
    game.mark_for_disruption(captive);
    game.journal_set_map_ptr_int(&game.damage, captive, 2, true);
    game.commit_frame(nullptr);
    player* exited_controller = nullptr;
    player* changed_controller = nullptr;
    // Both events are expected to give Silver as controller. The destruction mark is expected to
    // be present while the exit is heard and gone by the zone change.
    event_listener reader = [&](int id, game_state*, const std::string&, void* data) {
        if (id == EVENT_ID_PIECE_EXITED_PLAY) {
            exited_controller = static_cast<event_info_piece_exited_play*>(data)->controller;
            // The marks go only after the exit has been heard.
            EXPECT_TRUE(game.is_marked_for_destruction(captive));
        } else {
            changed_controller = static_cast<event_info_piece_changed_zone*>(data)->controller;
            EXPECT_FALSE(game.is_marked_for_destruction(captive));
        }
    };
    game.add_event_listener(EVENT_ID_PIECE_EXITED_PLAY, &reader);
    game.add_event_listener(EVENT_ID_PIECE_CHANGED_ZONE, &reader);

    // The piece is expected to go to its owner's graveyard and to return to its owner's control.
    game.move_piece_to_graveyard(captive);

    EXPECT_EQ(&t.silver, exited_controller);
    EXPECT_EQ(&t.silver, changed_controller);
    EXPECT_EQ(z("ZONE_GOLD_GRAVEYARD"), captive->zone);
    EXPECT_EQ(&t.gold, captive->controller);
    EXPECT_FALSE(game.is_marked_for_destruction(captive));
    EXPECT_FALSE(game.is_marked_for_disruption(captive));
    EXPECT_EQ(0, game.get_damage(captive));
}

TEST_F(MovementTest, UndoingASacrificeRestoresMarksDamageControlAndStatics) {
    piece* captive = t.add_piece(&t.gold, "Captive", "ZONE_C3");
    captive->power = 2;
    test_static_ability boost(captive);
    captive->static_abilities.push_back(&boost);
    boost.bind(&game, game.all_pieces);
    // Puts the boost in force as though the captive had just entered C3 from reserves, so its
    // power there is 3.
    boost.enable(&game, z("ZONE_GOLD_RESERVES"), z("ZONE_C3"), false);
    game.change_controller(captive, &t.silver);
    game.mark_for_disruption(captive);
    game.journal_set_map_ptr_int(&game.damage, captive, 1, true);
    int sacrificed_power = -1;
    event_listener reader = [&](int, game_state*, const std::string&, void* data) {
        sacrificed_power = static_cast<event_info_piece_sacrificed*>(data)->power;
    };
    game.add_event_listener(EVENT_ID_PIECE_SACRIFICED, &reader);
    game.commit_frame(nullptr);
    const std::string before = dump_state(game);
    events.clear();

    // The sacrifice is expected to report power 3 from C3. Once the piece is in the graveyard the
    // boost no longer counts and its power is back to 2.
    game.sacrifice_piece(captive, &t.silver, "Dark Pact");
    int frame = game.commit_frame(nullptr);

    EXPECT_EQ(3, sacrificed_power);  // its power where it stood
    EXPECT_EQ(z("ZONE_GOLD_GRAVEYARD"), captive->zone);
    EXPECT_EQ(2, run_power_modifiers(game.power_modifiers, &game, captive));
    EXPECT_EQ("1 Dark Pact: Captive sacrificed from C3 3004", events.lines().back());

    // Undoing the frame is expected to restore zone, controller, mark, damage and the boost,
    // matching the dump exactly.
    game.undo_to_frame(frame);
    EXPECT_EQ(z("ZONE_C3"), captive->zone);
    EXPECT_EQ(&t.silver, captive->controller);
    EXPECT_TRUE(game.is_marked_for_disruption(captive));
    EXPECT_EQ(1, game.get_damage(captive));
    EXPECT_EQ(3, run_power_modifiers(game.power_modifiers, &game, captive));
    EXPECT_EQ(before, dump_state(game));
}

// Both go to the owner's zones whatever the controller. Each move is expected to end with its
// record followed by its report.
TEST_F(MovementTest, RemovalAndBanishmentGoToTheOwnersZonesWithTheirReports) {
    piece* exile = t.add_piece(&t.gold, "Exile", "ZONE_B4");
    game.change_controller(exile, &t.silver);
    game.remove_piece_from_game(exile);
    EXPECT_EQ(z("ZONE_GOLD_OUT_OF_PLAY"), exile->zone);
    EXPECT_EQ("3005 *", events.lines()[events.lines().size() - 2]);
    EXPECT_EQ("1 Exile removed from the game 3005", events.lines().back());

    piece* wanderer = t.add_piece(&t.silver, "Wanderer", "ZONE_D2");
    game.banish_piece(wanderer, "Gale");
    EXPECT_EQ(z("ZONE_SILVER_RESERVES"), wanderer->zone);
    EXPECT_EQ("3003 *", events.lines()[events.lines().size() - 2]);
    EXPECT_EQ("1 Gale: Wanderer banished from D2 3003", events.lines().back());
}

// Whether a zone event is heard is asked right before it is sent: a
// listener that the exit's listener registers hears the zone change that
// follows, with the controller the piece had in play. Moves nobody listens
// to send nothing and are undone exactly.
TEST(MovementEvents, AZoneEventReachesWhoeverListensWhenItIsSent) {
    // The captive is Gold's but under Silver's control, so the listener below can tell the in-play
    // controller from the owner.
    test_game t;
    seat_off_board_zones(t);
    game_state& game = t.game;
    piece* captive = t.add_piece(&t.gold, "Captive", "ZONE_C3");
    piece* runner = t.add_piece(&t.silver, "Runner", "ZONE_SILVER_RESERVES");
    game.change_controller(captive, &t.silver);
    game.commit_frame(nullptr);
    const std::string before = dump_state(game);

    // Nobody listens: in play, across the board, out of play, between
    // off-board zones.
    t.silver.is_searching = true;
    game.move_piece(runner, runner->zone, game.get_zone_by_name("ZONE_A2"), true, nullptr);
    game.move_piece(runner, runner->zone, game.get_zone_by_name("ZONE_B2"), false, nullptr);
    game.move_piece_to_graveyard(runner);
    game.banish_piece(runner, "");
    t.silver.is_searching = false;
    EXPECT_EQ(game.get_zone_by_name("ZONE_SILVER_RESERVES"), runner->zone);
    EXPECT_EQ(1, runner->incarnation);
    game.undo_open_changes();
    EXPECT_EQ(before, dump_state(game));

    player* changed_controller = nullptr;
    event_listener changed = [&](int, game_state*, const std::string&, void* data) {
        changed_controller = static_cast<event_info_piece_changed_zone*>(data)->controller;
    };
    // This registers the zone-change listener during the exit event. The zone change sent after it
    // is still expected to reach that listener, with Silver as controller.
    event_listener exited = [&](int, game_state*, const std::string&, void*) {
        game.add_event_listener(EVENT_ID_PIECE_CHANGED_ZONE, &changed);
    };
    game.add_event_listener(EVENT_ID_PIECE_EXITED_PLAY, &exited);
    game.move_piece_to_graveyard(captive);
    EXPECT_EQ(&t.silver, changed_controller);
    EXPECT_EQ(&t.gold, captive->controller);
    game.undo_open_changes();
    EXPECT_EQ(before, dump_state(game));
}

}  // namespace
