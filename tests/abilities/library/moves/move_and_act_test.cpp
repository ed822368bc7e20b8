// A move and piece actions in one use, loaded from their fixture file: a
// move followed by an action on a matching piece, and actions on several
// pieces followed by as many single moves as actions took place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/move_board.h"
#include "abilities/library/moves/move_single_and_action_activated.h"
#include "abilities/library/moves/move_single_and_action_triggered.h"
#include "abilities/library/moves/multiple_actions_and_move_single_x_activated.h"
#include "abilities/library/moves/multiple_actions_and_move_single_x_triggered.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/state_dump.h"

namespace {

// Each test constructs its own act_board, so the fixture's abilities are loaded again for that
// test's Seer. Base classes are built before members, so b already exists when this initializer
// reads b.seer.
struct act_board : piece_action_board {
    file_abilities loaded = load_file_abilities(move_fixture("actor.qpd"), b.seer);
    event_recorder moves{g, {EVENT_ID_PIECE_MOVED}};

    // Each loaded triggered ability is attached to the Seer, given Silver as its player and bound
    // to every piece before any event is sent, so it can answer the first notify of a test.
    act_board() {
        for (triggered_ability* a : loaded.triggered) {
            b.seer->triggered_abilities.push_back(a);
            a->player = &b.silver;
            a->bind(&g, g.all_pieces);
        }
        // Commits the setup as a frame of its own, so the frame numbers the tests take later start
        // after it and undoing to them keeps the abilities bound.
        g.commit_frame(nullptr);
    }
    // Returns the first loaded activated ability whose desc matches. With none, it records a
    // non-fatal gtest failure and returns nullptr, so the test goes on and must not use the result
    // unchecked.
    activated_ability* activated(const std::string& desc) const {
        for (activated_ability* a : loaded.activated) {
            if (a->desc == desc) return a;
        }
        ADD_FAILURE() << "no activated ability " << desc;
        return nullptr;
    }
    // Same lookup over the triggered abilities, with the same nullptr and non-fatal failure when
    // no desc matches.
    triggered_ability* triggered(const std::string& desc) const {
        for (triggered_ability* a : loaded.triggered) {
            if (a->desc == desc) return a;
        }
        ADD_FAILURE() << "no triggered ability " << desc;
        return nullptr;
    }
    // The event comes and its queued resolutions go onto the stack.
    void notify(int event_id) {
        event_entity::notify_event(event_id, &g, nullptr);
        g.commit_frame(nullptr);
        // offered() is called only to build the legal actions, which is the step that stacks the
        // queued resolutions; its answer is dropped.
        offered();
    }
    // Who the alternatives of the next real choice belong to, "S" or "G"
    // each: a lone ability waiting to run is run first.
    std::string owners() {
        offered();
        // A single legal action that is an ability, such as a resolution waiting on the stack, is
        // executed unasked and the offer rebuilt. The loop stops at the first offer with several
        // alternatives or a non-ability one.
        while (g.legal_actions.size() == 1 && dynamic_cast<ability*>(g.legal_actions.front()) != nullptr) {
            g.execute_action(g.legal_actions.front());
            offered();
        }
        std::string out;
        // One letter per alternative: S when it belongs to Silver, G for any other player, so
        // "GGG" means three alternatives, none of them Silver's.
        for (const action* a : g.legal_actions) out += a->player == &b.silver ? "S" : "G";
        return out;
    }
};

// Prefix of the move lines made while Vault's resolution is on the stack; the later action lines
// carry only "Vault:".
const std::string vault = "Resolve Seer's ability 'Vault'";
// Report lines begin with the ability type number as text, so the expected reports are built from
// this string.
const std::string leap_id = std::to_string(ABILITY_TYPE_LEAP);

TEST(MoveThenAct, TheMoveIsFollowedByTheActionOnEachMatchingPiece) {
    act_board t;
    triggered_ability* v = t.triggered("Vault");
    ASSERT_NE(nullptr, dynamic_cast<move_single_and_action_triggered*>(v));
    // Snapshot taken before the event, so the undo at the end can be compared with it as text.
    const std::string before = dump_state(t.g);
    // The notification opens the next frame; undoing to that number rewinds everything this use of
    // Vault did.
    const int frame = t.g.frame_counter + 1;
    t.notify(EVENT_ID_PHASE_ENTER);
    // Two choices give two offers: first the Brute's four destinations plus the pass, then the
    // sacrifice candidates once the Brute stands on D3.
    const std::vector<std::vector<std::string>> seen =
        t.play({vault + ": Move Brute to [D3]", "Vault: Sacrifice piece Scout"});
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ((std::vector<std::string>{vault + ": Move Brute to [C4]", vault + ": Move Brute to [D3]",
                                        vault + ": Move Brute to [D5]", vault + ": Move Brute to [E4]",
                                        "Pass on Seer's \"may\" ability 'Vault'"}),
              seen[0]);
    // After the move three pieces match the action's conditions; the Scout is the one sacrificed
    // and ends in Silver's graveyard.
    EXPECT_EQ((std::vector<std::string>{"Vault: Sacrifice piece Squire", "Vault: Sacrifice piece Scout",
                                        "Vault: Sacrifice piece Raider"}),
              seen[1]);
    EXPECT_EQ(t.b.at("D3"), t.b.brute->zone);
    EXPECT_EQ(t.g.silver_graveyard, t.b.scout->zone);
    // Neither the move nor the action is reported.
    EXPECT_TRUE(t.reports.empty());
    // Nothing is left to choose once the single action is done.
    EXPECT_TRUE(t.offered().empty());
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));

    // Passing on the move reports an untargeted use and offers no action.
    t.notify(EVENT_ID_PHASE_ENTER);
    t.play({"Pass on Seer's \"may\" ability 'Vault'"});
    // The pass produces exactly one report: the Leap type number followed by "untargeted".
    EXPECT_EQ((std::vector<std::string>{leap_id + " untargeted"}), t.reports);
    // Neither piece left its starting cell: the Brute is still on D4 and the Scout on C4.
    EXPECT_EQ(t.b.at("D4"), t.b.brute->zone);
    EXPECT_EQ(t.b.at("C4"), t.b.scout->zone);
    EXPECT_TRUE(t.offered().empty());
}

TEST(MoveThenAct, TheOpponentMovesAndAnUnknownActionKindOffersNoAction) {
    act_board t;
    // Phase exit triggers Drift rather than Vault.
    t.notify(EVENT_ID_PHASE_EXIT);
    const std::string drift = "Resolve Seer's ability 'Drift'";
    // Three alternatives, all Gold's: the opponent makes the move, and no pass is among them.
    EXPECT_EQ("GGG", t.owners());
    const std::vector<std::vector<std::string>> seen = t.play({drift + ": Move Stalker to [E2]"});
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ((std::vector<std::string>{drift + ": Move Stalker to [D3]", drift + ": Move Stalker to [E2]",
                                        drift + ": Move Stalker to [E4]"}),
              seen[0]);
    EXPECT_EQ(t.b.at("E2"), t.b.stalker->zone);
    // After the Stalker's move nothing more is offered and nothing is reported.
    EXPECT_TRUE(t.offered().empty());
    EXPECT_TRUE(t.reports.empty());
}

// The activated form has no element table: it is built directly. The
// opponent moves; the ability's own player acts.
TEST(MoveThenAct, TheActivatedFormMovesThenActsForItsOwnPlayer) {
    act_board t;
    // Vault's piece, destination and action-piece conditions are reused, so the built ability
    // picks from the same pieces and cells as the loaded one.
    const move_single_and_action* lists = dynamic_cast<move_single_and_action*>(t.triggered("Vault"));
    ASSERT_NE(nullptr, lists);
    move_single_and_action_activated built(t.b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                           ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS,
                                           lists->piece_conditions, lists->dest_zone_conditions,
                                           ACTION_BANISH, lists->action_piece_conditions, ABILITY_TYPE_LEAP, false,
                                           true, "Heave", "Move the Brute, then banish an ally.");
    // With the Brute able to move, the built ability already has a valid target before it is
    // activated.
    EXPECT_TRUE(built.has_valid_target(&t.g));
    const std::string before = dump_state(t.g);
    // activate answers the frame to undo to, used at the end of the test.
    const int activation = t.activate(&built);
    // Four Gold alternatives, the Brute's four destinations, and no pass among them.
    EXPECT_EQ("GGGG", t.owners());
    t.choose("Heave: Move Brute to [E4]");
    // Once the Brute is on E4, the banish candidates belong to Silver, the ability's own player:
    // three of them.
    EXPECT_EQ("SSS", t.owners());
    t.play({"Heave: Banish piece Raider"});
    EXPECT_EQ(t.b.at("E4"), t.b.brute->zone);
    // The Raider is banished, so it is no longer on C5.
    EXPECT_NE(t.b.at("C5"), t.b.raider->zone);
    EXPECT_TRUE(t.reports.empty());
    t.g.undo_to_frame(activation);
    EXPECT_EQ(before, dump_state(t.g));
}

const std::string trample_pass = "Pass on Seer's \"may\" ability 'Trample'";

// One scripted use of Trample: the choices to make, every offer expected along the way, the cell
// where the Seer must end and the exact reports.
struct trample_case {
    const char* name;
    std::vector<std::string> script;
    std::vector<std::vector<std::string>> offers;
    const char* seer_at;
    std::vector<std::string> reports;
};

TEST(ActThenMove, XIsTheActionsThatTookPlaceAndOnlyTheDoneChoiceReports) {
    const std::vector<std::string> three = {"Destroy Sentry", "Destroy Brute", "Destroy Stalker"};
    // The Seer's moves from C3 and then from C2, each offer ending with the done-moving choice.
    const std::vector<std::string> from_c3 = {"Trample: Move Seer to [B3]", "Trample: Move Seer to [C2]",
                                              "Trample: Move Seer to [C4]", "Trample: Move Seer to [D3]",
                                              "Trample: Done moving piece"};
    const std::vector<std::string> from_c2 = {"Trample: Move Seer to [B2]", "Trample: Move Seer to [C1]",
                                              "Trample: Move Seer to [C3]", "Trample: Move Seer to [D2]",
                                              "Trample: Done moving piece"};
    // The first offer is the three destruction candidates followed by the pass.
    std::vector<std::string> first = three;
    first.push_back(trample_pass);
    // In the first case two destructions make X equal to 2, so the Seer moves C3 to C2 to B2 and
    // the moves run out with no done-moving choice and no report. Ending with done moving after
    // one move reports the Seer; ending before any move reports the bare type.
    const std::vector<trample_case> cases = {
        {"two actions, then two moves ended by X: no report",
         {"Destroy Brute", "Destroy Stalker", "Trample: Move Seer to [C2]", "Trample: Move Seer to [B2]"},
         {first, {"Destroy Sentry", "Destroy Stalker", "Trample: Done choosing pieces"}, from_c3, from_c2},
         "B2",
         {}},
        {"done choosing after one action: one move",
         {"Destroy Sentry", "Trample: Done choosing pieces", "Trample: Move Seer to [D3]"},
         {first, {"Destroy Brute", "Destroy Stalker", "Trample: Done choosing pieces"}, from_c3},
         "D3",
         {}},
        {"done moving reports the first moved piece",
         {"Destroy Sentry", "Destroy Brute", "Trample: Move Seer to [C2]", "Trample: Done moving piece"},
         {first, {"Destroy Brute", "Destroy Stalker", "Trample: Done choosing pieces"}, from_c3, from_c2},
         "C2",
         {leap_id + " Seer"}},
        {"done moving before any move reports no target",
         {"Destroy Sentry", "Destroy Brute", "Trample: Done moving piece"},
         {first, {"Destroy Brute", "Destroy Stalker", "Trample: Done choosing pieces"}, from_c3},
         "C3",
         {leap_id}},
        {"declined before the first action", {trample_pass}, {first}, "C3", {leap_id + " untargeted"}},
    };
    // A fresh board for each case, so no case sees the destructions or moves of an earlier one.
    for (const trample_case& c : cases) {
        SCOPED_TRACE(c.name);
        act_board t;
        activated_ability* trample = t.activated("Trample");
        ASSERT_NE(nullptr, dynamic_cast<multiple_actions_and_move_single_x_activated*>(trample));
        const std::string before = dump_state(t.g);
        const int activation = t.activate(trample);
        // play's offers must equal the expected list exactly, so an offer too many or too few
        // fails the case.
        EXPECT_EQ(c.offers, t.play(c.script));
        EXPECT_EQ(t.b.at(c.seer_at), t.b.seer->zone);
        EXPECT_EQ(c.reports, t.reports);
        EXPECT_TRUE(t.offered().empty());
        // Undoing to the activation frame must give back the exact state dumped before it.
        t.g.undo_to_frame(activation);
        EXPECT_EQ(before, dump_state(t.g));
    }
}

TEST(ActThenMove, APreventedDestructionDoesNotCountAndItsPieceStaysACandidate) {
    act_board t;
    hook_keeper hooks;
    piece* brute = t.b.brute;
    // The replacement answers true only for the Brute, and the test expects that to stop its
    // destruction, so that attempt is not counted.
    hooks.add(t.g.destruction_replacements, 0, [brute](game_state*, bool, piece* p, auto&&...) {
        return p == brute;
    });
    t.activate(t.activated("Trample"));
    const std::vector<std::vector<std::string>> seen =
        t.play({"Destroy Brute", "Destroy Sentry", "Trample: Done choosing pieces", "Trample: Done moving piece"});
    ASSERT_EQ(4u, seen.size());
    // Nothing took place yet: the same offer, the pass included.
    EXPECT_EQ(seen[0], seen[1]);
    // The Brute stays a candidate next to the Stalker after the Sentry's destruction took place.
    EXPECT_EQ((std::vector<std::string>{"Destroy Brute", "Destroy Stalker", "Trample: Done choosing pieces"}),
              seen[2]);
    // Five alternatives: X is 1, so the Seer's four moves from C3 plus done moving.
    EXPECT_EQ(5u, seen[3].size());
    // Done moving before any move reports only the type number.
    EXPECT_EQ((std::vector<std::string>{leap_id}), t.reports);
    EXPECT_EQ(t.b.at("D4"), t.b.brute->zone);
    const multiple_actions_and_move_single_x* x = dynamic_cast<multiple_actions_and_move_single_x*>(t.activated("Trample"));
    // Only the Sentry's destruction took place, so num_actioned is 1.
    EXPECT_EQ(1, x->num_actioned);
}

TEST(ActThenMove, WithoutMayActingGoesOnUntilNoCandidateIsLeft) {
    act_board t;
    const std::string before = dump_state(t.g);
    const int activation = t.activate(t.activated("Purge"));
    // Never reaching its count of 0, the ability acts until nobody is left
    // (the last one unasked), with no pass and no done choice, then grants
    // three moves.
    const std::vector<std::vector<std::string>> seen =
        t.play({"Purge: Banish piece Brute", "Purge: Banish piece Sentry", "Purge: Move Scout to [D4]",
                "Purge: Move Scout to [E4]", "Purge: Move Scout to [E5]"});
    // Five offers: two banish offers (the Stalker, the last candidate, is banished unasked) and
    // one move offer for each of the three banishments.
    ASSERT_EQ(5u, seen.size());
    EXPECT_EQ((std::vector<std::string>{"Purge: Banish piece Sentry", "Purge: Banish piece Brute",
                                        "Purge: Banish piece Stalker"}),
              seen[0]);
    EXPECT_EQ((std::vector<std::string>{"Purge: Banish piece Sentry", "Purge: Banish piece Stalker"}), seen[1]);
    // The Scout's first moves from its starting cell; done moving is among them.
    EXPECT_EQ((std::vector<std::string>{"Purge: Move Scout to [B4]", "Purge: Move Scout to [C3]",
                                        "Purge: Move Scout to [C5]", "Purge: Move Scout to [D4]",
                                        "Purge: Done moving piece"}),
              seen[2]);
    // Three moves take the Scout from D4 through E4 to E5.
    EXPECT_EQ(t.b.at("E5"), t.b.scout->zone);
    EXPECT_TRUE(t.reports.empty());
    EXPECT_TRUE(t.offered().empty());
    t.g.undo_to_frame(activation);
    EXPECT_EQ(before, dump_state(t.g));
}

// The triggered form has no element table: it is built directly. A
// disruption that was carried out counts as an action that took place.
TEST(ActThenMove, TheTriggeredFormCountsACarriedOutDisruption) {
    act_board t;
    // Trample supplies the piece, destination and action-piece conditions and its count
    // calculation, so the built form counts the same way.
    const multiple_actions_and_move_single_x* lists =
        dynamic_cast<multiple_actions_and_move_single_x*>(t.activated("Trample"));
    ASSERT_NE(nullptr, lists);
    multiple_actions_and_move_single_x_triggered built(
        t.b.seer, lists->piece_conditions, lists->dest_zone_conditions, EVENT_ID_PHASE_ENTER, condition_list(),
        ACTION_DISRUPT, lists->action_piece_conditions, lists->num_to_action_calculation, ABILITY_TYPE_LURE, false,
        "Shake", "Disrupt two enemy creatures, then move the Seer one cell for each.");
    // This built form gets empty texts for both done choices.
    EXPECT_TRUE(built.done_choosing_text.empty());
    EXPECT_TRUE(built.done_moving_text.empty());
    // Attached and bound the same way act_board attaches the loaded triggered abilities, then
    // committed so the snapshot and the frame below start after it.
    t.b.seer->triggered_abilities.push_back(&built);
    built.player = &t.b.silver;
    built.bind(&t.g, t.g.all_pieces);
    t.g.commit_frame(nullptr);
    const std::string before = dump_state(t.g);
    const int frame = t.g.frame_counter + 1;
    t.notify(EVENT_ID_PHASE_ENTER);
    // Disruptions and their destinations, always the first offered, until the
    // Seer's moves come.
    std::vector<std::string> now = t.offered();
    // Always takes the first alternative until an offer starts with a Seer move. The guard bounds
    // the loop at 20 steps in case no such offer ever comes; the ASSERT below then fails.
    for (int guard = 0; guard < 20 && !now.empty() && now.front().find("Move Seer") == std::string::npos; ++guard) {
        t.g.execute_action(t.g.legal_actions.front());
        now = t.offered();
    }
    // Two disruptions were carried out, so both count and the Seer gets two moves.
    EXPECT_EQ(2, built.num_actioned);
    EXPECT_EQ(2, built.moves_left);
    ASSERT_FALSE(now.empty());
    EXPECT_NE(std::string::npos, now.front().find("Move Seer"));
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));
    // built is a local that is destroyed before t, so it is taken off the Seer's list first.
    t.b.seer->triggered_abilities.pop_back();
}

}  // namespace
