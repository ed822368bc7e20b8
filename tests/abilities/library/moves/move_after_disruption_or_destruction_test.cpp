// A move in place of a disruption, and a move unlocked by a watched piece's
// destruction during a combat, loaded from their fixture file and driven on
// the small test board with scripted choices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/action_and.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/move_board.h"
#include "abilities/library/moves/move_if_selected_destroyed.h"
#include "abilities/library/moves/move_replaces_disruption.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/state_dump.h"

namespace {

// Builds on the small test board and loads the abilities from the fixture file for the Seer, so
// each test can drive them through the board's helpers.
struct watch_board : piece_action_board {
    // Holds both the triggered and the activated abilities from the file; the constructor binds
    // only Slip, and Avenge is looked up on demand.
    file_abilities loaded = load_file_abilities(move_fixture("shifter.qpd"), b.seer);

    watch_board() {
        // Only the move in place of disruption listens.
        for (triggered_ability* a : loaded.triggered) {
            if (a->desc != "Slip") continue;
            b.seer->triggered_abilities.push_back(a);
            a->player = &b.silver;
            // Binding attaches Slip to this game and every piece, so it answers the disruptions
            // that follow.
            a->bind(&g, g.all_pieces);
        }
        // Committing here separates the set-up from the frames the tests later undo to.
        g.commit_frame(nullptr);
    }
    activated_ability* avenge() const {
        for (activated_ability* a : loaded.activated) {
            if (a->desc == "Avenge") return a;
        }
        // The failure is recorded here and nullptr returned, and the callers check for that null
        // before using the ability.
        ADD_FAILURE() << "no Avenge";
        return nullptr;
    }
    // Gold disrupts the piece; answers the frame before.
    int disrupt(piece* p) {
        // The frame number is taken before execute_action runs, so undoing to it takes back the
        // disruption together with everything resolved after it.
        const int frame = g.frame_counter + 1;
        g.execute_action(make_piece_action(&g, ACTION_DISRUPT, &b.gold, p, "Push", false));
        return frame;
    }
    // Gold destroys, banishes or sacrifices the piece.
    void suffer(int kind, piece* p) {
        g.execute_action(make_piece_action(&g, kind, &b.gold, p, "Blow", false));
    }
    // The piece is damaged and marked for destruction and disruption.
    void wound(piece* p) {
        // Damage is written through the journal and the marks are committed as a frame, so later
        // undos restore the wounded state exactly.
        g.journal_set_map_ptr_int(&g.damage, p, 2, false);
        g.mark_for_destruction(p, &b.gold);
        g.mark_for_disruption(p);
        g.commit_frame(nullptr);
    }
    int damage_of(piece* p) {
        auto found = g.damage.find(p);
        // A piece with no entry in the damage map counts as undamaged.
        return found == g.damage.end() ? 0 : found->second;
    }
};

const std::string slip_text = "Resolve Seer's ability 'Slip'";

// The Squire stands at C3, so Slip offers its four neighbours B3, C2, C4 and D3; choosing C4
// replaces the disruption and also clears the damage and the destruction mark.
TEST(MoveInPlaceOfDisruption, TheChosenMoveReplacesTheDisruptionAndSparesThePiece) {
    watch_board t;
    ASSERT_EQ(1u, t.b.seer->triggered_abilities.size());
    ASSERT_NE(nullptr, dynamic_cast<move_replaces_disruption*>(t.b.seer->triggered_abilities.front()));
    t.wound(t.b.squire);
    const std::string before = dump_state(t.g);
    const int frame = t.disrupt(t.b.squire);
    const std::vector<std::vector<std::string>> seen =
        t.play({"Disrupt Squire to [B3]", slip_text + ": Move Squire to [C4]"});
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ((std::vector<std::string>{slip_text + ": Move Squire to [B3]", slip_text + ": Move Squire to [C2]",
                                        slip_text + ": Move Squire to [C4]", slip_text + ": Move Squire to [D3]"}),
              seen[1]);
    EXPECT_EQ(t.b.at("C4"), t.b.squire->zone);
    EXPECT_EQ(0, t.damage_of(t.b.squire));
    EXPECT_FALSE(t.g.is_marked_for_destruction(t.b.squire));
    // The disruption still reports its destination.
    bool reported = false;
    // The disruption's own message still names B3 even though the Squire ends at C4.
    for (const std::string& text : t.texts.texts()) reported |= text == "Disrupting Squire from C3 to B3";
    EXPECT_TRUE(reported);
    // No choice is left waiting once the move has resolved.
    EXPECT_TRUE(t.offered().empty());
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));
}

TEST(MoveInPlaceOfDisruption, WithoutADestinationThePieceStaysAndAMismatchIsDisrupted) {
    watch_board t;
    // Every cell beside the Seer is full for Silver.
    can_enter_zone_hook closed = [](bool* answer, game_state*, zone* z, piece*, player*, bool, bool) {
        if (z->name != "B3" && z->name != "C2" && z->name != "C4" && z->name != "D3") return false;
        *answer = false;
        return true;
    };
    t.g.can_enter_zone_checks.layers[HOOK_LAYER_RESTRICT].push_back(&closed);
    t.wound(t.b.squire);
    const std::string before = dump_state(t.g);
    const int frame = t.disrupt(t.b.squire);
    // With every neighbour closed, Slip has no move to offer, so the disruption prompt is the only
    // choice asked.
    EXPECT_EQ(1u, t.play({"Disrupt Squire to [A1]"}).size());
    EXPECT_EQ(t.b.at("C3"), t.b.squire->zone);
    // Spared: left wounded it would be disrupted again and again.
    EXPECT_EQ(0, t.damage_of(t.b.squire));
    EXPECT_FALSE(t.g.is_marked_for_destruction(t.b.squire));
    EXPECT_TRUE(t.offered().empty());
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));
    // The hook is a local, so it is taken out of the layer before the next part of the test
    // registers another.
    t.g.can_enter_zone_checks.layers[HOOK_LAYER_RESTRICT].clear();

    // A pinned piece may not go to a cell; it is spared all the same.
    piece* squire = t.b.squire;
    // Blocks any move of the Squire alone, through the replace layer of the move checks, leaving
    // every other piece free to move.
    bool_player_piece_hook pinned = [squire](bool* answer, game_state*, player*, piece* p) {
        if (p != squire) return false;
        *answer = false;
        return true;
    };
    t.g.can_move_checks.layers[HOOK_LAYER_REPLACE].push_back(&pinned);
    const int pinned_frame = t.disrupt(t.b.squire);
    t.play({"Disrupt Squire to [B3]"});
    EXPECT_EQ(t.b.at("C3"), t.b.squire->zone);
    EXPECT_EQ(0, t.damage_of(t.b.squire));
    EXPECT_FALSE(t.g.is_marked_for_destruction(t.b.squire));
    t.g.undo_to_frame(pinned_frame);
    t.g.can_move_checks.layers[HOOK_LAYER_REPLACE].clear();

    // An enemy's disruption goes ahead.
    t.disrupt(t.b.stalker);
    t.play({"Disrupt Stalker to [D3]"});
    EXPECT_EQ(t.b.at("D3"), t.b.stalker->zone);
}

const std::string avenge_pass_text = "Pass on Seer's \"may\" ability 'Avenge'";

TEST(MoveIfDestroyed, TheWatchedPiecesDestructionThisCombatOffersTheMoves) {
    watch_board t;
    activated_ability* avenge = t.avenge();
    ASSERT_NE(nullptr, dynamic_cast<move_if_selected_destroyed*>(avenge));
    // Avenge is tied to the current combat, so the combat has to be running before it is
    // activated.
    t.start_combat();
    const std::string before = dump_state(t.g);
    const int frame = t.activate(avenge);
    const std::vector<std::vector<std::string>> seen = t.play({"Avenge: Choose Squire"});
    ASSERT_EQ(1u, seen.size());
    // An ally is another friendly piece: not the Seer itself.
    EXPECT_EQ((std::vector<std::string>{"Avenge: Choose Squire", "Avenge: Choose Scout",
                                        "Avenge: Choose Raider"}),
              seen[0]);
    EXPECT_EQ((std::vector<std::string>{std::to_string(ABILITY_TYPE_MOVE_IF_SELECTED_DESTROYED) + " Squire"}),
              t.reports);
    // Choosing the Squire records the watch in the state, which is why this dump differs from the
    // one before activation.
    const std::string armed = dump_state(t.g);
    EXPECT_NE(before, armed);

    t.suffer(ACTION_DESTROY, t.b.squire);
    // Destroying the Squire both unlocks the move and frees C3, so the Recruit from reserves is
    // offered five cells, plus a pass because Avenge is a "may" ability.
    const std::vector<std::vector<std::string>> moves = t.play({"Avenge: Move Recruit to [C4]"});
    ASSERT_EQ(1u, moves.size());
    EXPECT_EQ((std::vector<std::string>{"Avenge: Move Recruit to [B3]", "Avenge: Move Recruit to [C2]",
                                        "Avenge: Move Recruit to [C3]", "Avenge: Move Recruit to [C4]",
                                        "Avenge: Move Recruit to [D3]", avenge_pass_text}),
              moves[0]);
    EXPECT_EQ(t.b.at("C4"), t.b.recruit->zone);
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));
}

TEST(MoveIfDestroyed, OtherEndingsAndTheEndOfCombatOfferNothing) {
    // Each case names an ending and two flags that change what happens between the choice and the
    // Squire leaving play.
    struct ending_case {
        const char* name;
        int kind;
        bool returns_first;
        bool combat_ends_first;
    };
    for (const ending_case& c : {ending_case{"banished", ACTION_BANISH, false, false},
                                 ending_case{"sacrificed", ACTION_SACRIFICE, false, false},
                                 ending_case{"back in play, then destroyed", ACTION_DESTROY, true, false},
                                 ending_case{"destroyed after the combat", ACTION_DESTROY, false, true}}) {
        SCOPED_TRACE(c.name);
        watch_board t;
        t.start_combat();
        t.activate(t.avenge());
        t.play({"Avenge: Choose Squire"});
        if (c.returns_first) {
            // The chosen Squire goes to reserves and comes back to C3 before it is destroyed; the
            // test expects no offer after this round trip.
            t.g.move_piece(t.b.squire, t.b.squire->zone, t.g.silver_reserves, false, nullptr);
            t.g.move_piece(t.b.squire, t.b.squire->zone, t.b.at("C3"), false, nullptr);
            t.g.commit_frame(nullptr);
        }
        if (c.combat_ends_first) {
            // Ends the combat by its event, so the destruction that follows falls outside it.
            event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &t.g, nullptr);
            t.g.commit_frame(nullptr);
        }
        t.suffer(c.kind, t.b.squire);
        t.play({});
        // In every case the Recruit stays in reserves and no choice is left pending.
        EXPECT_EQ(t.g.silver_reserves, t.b.recruit->zone);
        EXPECT_TRUE(t.offered().empty());
    }
}

TEST(MoveIfDestroyed, NoMatchReportsNoTargetAndTooDearAPieceIsNotOffered) {
    watch_board t;
    // Everything on Silver's side but the Squire goes to the graveyard, the Seer included, leaving
    // the Squire as the only candidate to watch.
    for (piece* p : {t.b.seer, t.b.squire, t.b.scout, t.b.raider}) {
        if (p != t.b.squire) t.b.move(p, "ZONE_SILVER_GRAVEYARD");
    }
    t.g.commit_frame(nullptr);
    t.start_combat();
    // A single candidate is taken unasked; a dearer piece cannot come.
    t.b.recruit->spawn_cost = 2;
    t.activate(t.avenge());
    EXPECT_TRUE(t.play({}).empty());
    EXPECT_EQ((std::vector<std::string>{std::to_string(ABILITY_TYPE_MOVE_IF_SELECTED_DESTROYED) + " Squire"}),
              t.reports);
    t.suffer(ACTION_DESTROY, t.b.squire);
    EXPECT_TRUE(t.play({}).empty());
    EXPECT_EQ(t.g.silver_reserves, t.b.recruit->zone);

    // With no candidate at all, the report has no target.
    t.reports.clear();
    // With the Squire gone, activating again finds no candidate, so the report carries only the
    // ability type.
    t.activate(t.avenge());
    EXPECT_TRUE(t.play({}).empty());
    EXPECT_EQ((std::vector<std::string>{std::to_string(ABILITY_TYPE_MOVE_IF_SELECTED_DESTROYED)}), t.reports);
}

// The move after a watched destruction is copied for another piece with
// the same conditions and bound; the other three are not copied.
TEST(MoveIfDestroyed, ACopySharesItsConditionsAndCalculation) {
    watch_board t;
    const move_if_selected_destroyed* source = dynamic_cast<move_if_selected_destroyed*>(t.avenge());
    ASSERT_NE(nullptr, source);
    const move_if_selected_destroyed* copy =
        dynamic_cast<move_if_selected_destroyed*>(clone_ability(&t.g, t.avenge(), t.b.scout));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(t.b.scout, copy->owner);
    EXPECT_EQ("Avenge", copy->desc);
    EXPECT_EQ(source->destroy_piece_conditions, copy->destroy_piece_conditions);
    EXPECT_EQ(source->move_piece_conditions, copy->move_piece_conditions);
    EXPECT_EQ(source->src_zone_conditions, copy->src_zone_conditions);
    EXPECT_EQ(source->dest_zone_conditions, copy->dest_zone_conditions);
    EXPECT_EQ(source->cost_calculation, copy->cost_calculation);
    EXPECT_TRUE(copy->is_may_ability);
    // Stdout is captured so that output from the refused copies is kept out of the test log.
    testing::internal::CaptureStdout();
    // Every loaded triggered ability must refuse to be copied, and so must the first loaded
    // activated ability.
    for (triggered_ability* other : t.loaded.triggered) EXPECT_EQ(nullptr, clone_ability(&t.g, other, t.b.scout));
    EXPECT_EQ(nullptr, clone_ability(&t.g, t.loaded.activated.front(), t.b.scout));
    testing::internal::GetCapturedStdout();
}

}  // namespace
