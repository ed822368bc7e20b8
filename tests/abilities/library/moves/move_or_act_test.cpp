// Moving pieces or suffering a piece action, and moving every matching
// piece into a chosen zone, loaded from their fixture file and driven on
// the small test board with scripted choices.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/move_board.h"
#include "abilities/library/moves/move_match_pieces_to_zone_activated.h"
#include "abilities/library/moves/move_match_pieces_to_zone_triggered.h"
#include "abilities/library/moves/move_or_action.h"
#include "conditions/piece_name_contains.h"
#include "foundation/dice.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/state_dump.h"

namespace {

// The board with the shifter's abilities for its Seer; the triggered ones
// listen from the start.
struct shifter_board : piece_action_board {
    // Each test constructs its own shifter_board, so the shifter fixture's abilities are loaded
    // again for that test's Seer.
    file_abilities loaded = load_file_abilities(move_fixture("shifter.qpd"), b.seer);
    event_recorder moves{g, {EVENT_ID_PIECE_MOVED}};
    // Records only the four zone event kinds, so moves that change zones can be checked apart from
    // piece-moved lines.
    event_recorder zone_events{g, {EVENT_ID_PIECE_ENTERED_CELL, EVENT_ID_PIECE_ENTERED_PLAY,
                                   EVENT_ID_PIECE_EXITED_PLAY, EVENT_ID_PIECE_CHANGED_ZONE}};

    shifter_board() {
        for (triggered_ability* a : loaded.triggered) {
            b.seer->triggered_abilities.push_back(a);
            a->player = &b.silver;
            a->bind(&g, g.all_pieces);
        }
        g.commit_frame(nullptr);
    }
    // Searches the activated abilities, then the triggered ones, and casts the first with a
    // matching desc to A. A match of the wrong kind yields nullptr with no failure recorded, which
    // the callers' ASSERT_NE catches.
    template <typename A>
    A* ability_named(const std::string& desc) const {
        for (activated_ability* a : loaded.activated) {
            if (a->desc == desc) return dynamic_cast<A*>(a);
        }
        for (triggered_ability* a : loaded.triggered) {
            if (a->desc == desc) return dynamic_cast<A*>(a);
        }
        ADD_FAILURE() << "no ability " << desc;
        return nullptr;
    }
    // The event comes; its queued resolutions go onto the stack. Answers
    // the frame before it.
    int notify(int event_id) {
        // The next frame number is taken before notifying, so undoing to it removes everything the
        // event started.
        const int frame = g.frame_counter + 1;
        event_entity::notify_event(event_id, &g, nullptr);
        g.commit_frame(nullptr);
        // The first build only stacks the queued resolutions.
        offered();
        return frame;
    }
    std::vector<std::string> names_in(const std::string& zone_name) {
        std::vector<std::string> names;
        for (const piece* p : b.at(zone_name)->pieces) names.push_back(p->name);
        return names;
    }
};

const std::string yield_text = "Resolve Seer's ability 'Yield'";
const std::string round_up_text = "Resolve Seer's ability 'Round Up'";
const std::string hold_fast_text = "Resolve Seer's ability 'Hold Fast'";
const std::string shifter_leap_id = std::to_string(ABILITY_TYPE_LEAP);

TEST(MoveOrAct, OneMoveOrTheDeclineThatSacrificesTheOwner) {
    shifter_board t;
    ASSERT_NE(nullptr, t.ability_named<move_or_action>("Yield"));
    const std::string before = dump_state(t.g);
    const int frame = t.notify(EVENT_ID_PHASE_ENTER);
    const std::vector<std::vector<std::string>> seen = t.play({yield_text + ": Move Brute to [D3]"});
    ASSERT_EQ(1u, seen.size());
    // The Brute's four destinations plus Yield's decline.
    EXPECT_EQ((std::vector<std::string>{yield_text + ": Move Brute to [C4]", yield_text + ": Move Brute to [D3]",
                                        yield_text + ": Move Brute to [D5]", yield_text + ": Move Brute to [E4]",
                                        "Yield: Do not move piece?"}),
              seen[0]);
    EXPECT_EQ(t.b.at("D3"), t.b.brute->zone);
    EXPECT_EQ(t.b.at("C3"), t.b.seer->zone);
    EXPECT_TRUE(t.offered().empty());
    // No resolution is reported.
    EXPECT_TRUE(t.reports.empty());
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));

    const int declined = t.notify(EVENT_ID_PHASE_ENTER);
    // Declining sacrifices the Seer, the ability's owner, and leaves the Brute on D4.
    t.play({"Yield: Do not move piece?"});
    EXPECT_EQ(t.g.silver_graveyard, t.b.seer->zone);
    EXPECT_EQ(t.b.at("D4"), t.b.brute->zone);
    EXPECT_TRUE(t.offered().empty());
    t.g.undo_to_frame(declined);
    EXPECT_EQ(before, dump_state(t.g));

    // Nothing to move: the decline is the only choice, taken unasked.
    t.b.move(t.b.brute, "ZONE_GOLD_GRAVEYARD");
    t.g.commit_frame(nullptr);
    t.notify(EVENT_ID_PHASE_ENTER);
    EXPECT_TRUE(t.play({}).empty());
    EXPECT_EQ(t.g.silver_graveyard, t.b.seer->zone);
}

TEST(MoveOrAct, NothingHappensWhileTheOwnerIsOffTheBoard) {
    shifter_board t;
    t.b.move(t.b.seer, "ZONE_SILVER_RESERVES");
    t.g.commit_frame(nullptr);
    t.notify(EVENT_ID_PHASE_ENTER);
    // No offer at all, and neither the Seer nor the Brute moves.
    EXPECT_TRUE(t.play({}).empty());
    EXPECT_EQ(t.g.silver_reserves, t.b.seer->zone);
    EXPECT_EQ(t.b.at("D4"), t.b.brute->zone);
}

TEST(MoveOrAct, SingleMovesAreOfferedAgainUntilTheAmountAndDecliningLaterStillActs) {
    shifter_board t;
    const std::string before = dump_state(t.g);
    const int frame = t.notify(EVENT_ID_NEW_TURN);
    // After the move to E2 the Stalker's moves from E2 are offered again with the decline;
    // declining then destroys the Seer although a move was made.
    const std::vector<std::vector<std::string>> seen =
        t.play({hold_fast_text + ": Move Stalker to [E2]", "Hold Fast: Do not move piece(s)?"});
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ((std::vector<std::string>{hold_fast_text + ": Move Stalker to [D3]", hold_fast_text + ": Move Stalker to [E2]",
                                        hold_fast_text + ": Move Stalker to [E4]", "Hold Fast: Do not move piece(s)?"}),
              seen[0]);
    EXPECT_EQ((std::vector<std::string>{hold_fast_text + ": Move Stalker to [D2]", hold_fast_text + ": Move Stalker to [E1]",
                                        hold_fast_text + ": Move Stalker to [E3]", "Hold Fast: Do not move piece(s)?"}),
              seen[1]);
    // The destruction follows the decline after a move.
    EXPECT_EQ(t.b.at("E2"), t.b.stalker->zone);
    EXPECT_EQ(t.g.silver_graveyard, t.b.seer->zone);
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));

    // Two moves end it.
    const int moved = t.notify(EVENT_ID_NEW_TURN);
    // Two moves reach the amount, so the use ends with no decline and the Seer stays on C3.
    t.play({hold_fast_text + ": Move Stalker to [E2]", hold_fast_text + ": Move Stalker to [E1]"});
    EXPECT_EQ(t.b.at("E1"), t.b.stalker->zone);
    EXPECT_EQ(t.b.at("C3"), t.b.seer->zone);
    EXPECT_TRUE(t.offered().empty());

    // A destruction the checks forbid does not happen.
    t.g.undo_to_frame(moved);
    EXPECT_EQ(before, dump_state(t.g));
    // Answers false for every piece, so no destruction is allowed.
    bool_piece_hook unbreakable = [](bool* answer, game_state*, piece*) {
        *answer = false;
        return true;
    };
    // The layer holds a pointer to the local hook, so it is cleared at the end of the test.
    t.g.can_be_destroyed_checks.layers[HOOK_LAYER_REPLACE].push_back(&unbreakable);
    t.notify(EVENT_ID_NEW_TURN);
    // Only the decline's offer is met, and the forbidden destruction leaves the Seer on C3.
    EXPECT_EQ(1u, t.play({"Hold Fast: Do not move piece(s)?"}).size());
    EXPECT_EQ(t.b.at("C3"), t.b.seer->zone);
    EXPECT_TRUE(t.offered().empty());
    t.g.can_be_destroyed_checks.layers[HOOK_LAYER_REPLACE].clear();
}

TEST(MoveOrAct, GroupMovesComeInMaskOrderAndMoveTheWholeGroup) {
    shifter_board t;
    // Four ally creatures in play (an ally is another friendly piece).
    t.b.move(t.b.recruit, "C2");
    t.g.commit_frame(nullptr);
    const std::string before = dump_state(t.g);
    const int frame = t.notify(EVENT_ID_PHASE_EXIT);
    const std::string to = " to [" + t.g.silver_reserves->name + "]";
    const std::string move = round_up_text + ": Move ";
    const std::vector<std::vector<std::string>> seen = t.play({move + "Scout, Recruit" + to});
    ASSERT_EQ(1u, seen.size());
    // The six pairs of Squire, Scout, Raider and Recruit in rising mask order: masks 3, 5, 6, 9,
    // 10 and 12 give Squire+Scout, Squire+Raider, Scout+Raider, Squire+Recruit, Scout+Recruit,
    // Raider+Recruit, then the decline.
    EXPECT_EQ((std::vector<std::string>{move + "Squire, Scout" + to, move + "Squire, Raider" + to,
                                        move + "Scout, Raider" + to, move + "Squire, Recruit" + to,
                                        move + "Scout, Recruit" + to, move + "Raider, Recruit" + to,
                                        "Round Up: Do not move piece(s)?"}),
              seen[0]);
    EXPECT_EQ((std::vector<std::string>{"Scout", "Recruit"}), t.names_in("ZONE_SILVER_RESERVES"));
    EXPECT_TRUE(t.offered().empty());
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));

    // One qualifying piece is no group: only the decline, which banishes.
    for (piece* p : {t.b.squire, t.b.scout, t.b.raider}) t.b.move(p, "ZONE_SILVER_GRAVEYARD");
    t.g.commit_frame(nullptr);
    t.notify(EVENT_ID_PHASE_EXIT);
    EXPECT_TRUE(t.play({}).empty());
    EXPECT_EQ(t.g.silver_reserves, t.b.seer->zone);
}

// The groups of `amount` members among n qualifying pieces, built directly:
// the same groups in the same order as the subsets of that size among all
// subsets in rising bit-mask order, and only those, however many pieces
// qualify.
TEST(MoveOrAct, GroupsAreTheSubsetsOfTheAmountInMaskOrder) {
    struct group_case {
        int pieces;
        int amount;
        std::size_t groups;
    };
    // Each expected count is n choose k: 4C2=6, 5C3=10, 6C1=6, 6C6=1, 3C4=0 and 30C2=435.
    for (const group_case& c : {group_case{4, 2, 6}, group_case{5, 3, 10}, group_case{6, 1, 6},
                                group_case{6, 6, 1}, group_case{3, 4, 0}, group_case{30, 2, 435}}) {
        SCOPED_TRACE(std::to_string(c.pieces) + " pieces, groups of " + std::to_string(c.amount));
        shifter_board t;
        std::vector<piece*> crowd;
        for (int i = 0; i < c.pieces; ++i) {
            // All crowd pieces are Silver's and start on A1.
            crowd.push_back(t.b.t.add_piece(&t.b.silver, "Crowd" + std::to_string(i), "ZONE_A1"));
        }
        move_or_action* group_moves = t.ability_named<move_or_action>("Round Up");
        ASSERT_NE(nullptr, group_moves);
        piece_name_contains in_crowd("Crowd");
        move_or_action built(t.b.seer, c.amount, ACTION_BANISH, EVENT_ID_PHASE_EXIT, {}, {&in_crowd},
                             group_moves->dest_zone_conditions, true, "Gather", "");
        built.player = &t.b.silver;
        built.reset(&t.g, nullptr);
        // Cleared so that only the actions resolve builds are counted.
        built.pending_actions.clear();
        EXPECT_TRUE(built.resolve(&t.g));
        // One action per group plus the decline at the end.
        ASSERT_EQ(c.groups + 1, built.pending_actions.size());
        // The decline reads "piece(s)" when groups have more than one member and "piece" for
        // groups of one.
        EXPECT_EQ(c.amount > 1 ? "Gather: Do not move piece(s)?" : "Gather: Do not move piece?",
                  built.pending_actions.back()->to_string());
        // With 30 pieces all_subsets would list 2^30 subsets, so only the count is checked there.
        if (c.pieces > 10) continue;
        std::vector<std::string> expected;
        for (const std::vector<piece*>& subset : all_subsets(crowd, true)) {
            // Subsets of another size are skipped, which leaves the reference order of groups.
            if (static_cast<int>(subset.size()) != c.amount) continue;
            std::string names;
            for (const piece* p : subset) names += (names.empty() ? "" : ", ") + p->name;
            expected.push_back(built.to_string() + ": Move " + names + " to [" + t.g.silver_reserves->name + "]");
        }
        std::vector<std::string> offered;
        // Every pending action but the last, which is the decline.
        for (std::size_t i = 0; i + 1 < built.pending_actions.size(); ++i) {
            offered.push_back(built.pending_actions[i]->to_string());
        }
        EXPECT_EQ(expected, offered);
    }
}

const std::string muster_pass_text = "Pass on Seer's \"may\" ability 'Muster'";

TEST(MoveMatchingToZone, EveryMatchMovesAtOnceBeyondTheStackingLimit) {
    shifter_board t;
    activated_ability* muster = t.ability_named<move_match_pieces_to_zone_activated>("Muster");
    ASSERT_NE(nullptr, muster);
    const std::string before = dump_state(t.g);
    const int frame = t.activate(muster);
    const std::vector<std::vector<std::string>> seen = t.play({"Muster: Choose [C3]"});
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ((std::vector<std::string>{"Muster: Choose [B3]", "Muster: Choose [C2]", "Muster: Choose [C3]",
                                        "Muster: Choose [C4]", "Muster: Choose [D3]", muster_pass_text}),
              seen[0]);
    // Every matching piece ends on C3, beyond the stacking limit, after the pieces already there.
    EXPECT_EQ((std::vector<std::string>{"Seer", "Squire", "Beacon", "Bastion", "Sentry", "Brute", "Stalker", "Lurker",
                                        "Ghoul", "Banished"}),
              t.names_in("C3"));
    // One report names the six moved pieces in the order they were moved.
    EXPECT_EQ((std::vector<std::string>{shifter_leap_id + " Sentry Brute Stalker Lurker Ghoul Banished"}), t.reports);
    // Only the zone events, each naming its own former zone; no move line.
    EXPECT_TRUE(t.moves.heard.empty());
    // Six events for six pieces: three entering a cell and three entering play.
    EXPECT_EQ((std::vector<int>{EVENT_ID_PIECE_ENTERED_CELL, EVENT_ID_PIECE_ENTERED_CELL, EVENT_ID_PIECE_ENTERED_CELL,
                                EVENT_ID_PIECE_ENTERED_PLAY, EVENT_ID_PIECE_ENTERED_PLAY, EVENT_ID_PIECE_ENTERED_PLAY}),
              [&] {
                  std::vector<int> ids;
                  for (const event_recorder::entry& e : t.zone_events.heard) ids.push_back(e.id);
                  return ids;
              }());
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));

    // Passing moves nothing and reports untargeted.
    t.reports.clear();
    t.activate(muster);
    t.play({muster_pass_text});
    EXPECT_EQ((std::vector<std::string>{shifter_leap_id + " untargeted"}), t.reports);
    EXPECT_EQ(t.b.at("D4"), t.b.brute->zone);
}

TEST(MoveMatchingToZone, APinnedPieceStaysForACellButGoesOffTheBoard) {
    shifter_board t;
    piece* brute = t.b.brute;
    // Refuses moves for the Brute alone; other pieces fall through to the other checks.
    bool_player_piece_hook pinned = [brute](bool* answer, game_state*, player*, piece* p) {
        if (p != brute) return false;
        *answer = false;
        return true;
    };
    t.g.can_move_checks.layers[HOOK_LAYER_REPLACE].push_back(&pinned);
    // Keeps only the Ghoul out of any zone.
    can_enter_zone_hook kept_out = [](bool* answer, game_state*, zone*, piece* p, player*, bool,
                                                         bool) {
        if (p->name != "Ghoul") return false;
        *answer = false;
        return true;
    };
    t.g.can_enter_zone_checks.layers[HOOK_LAYER_REPLACE].push_back(&kept_out);
    t.g.commit_frame(nullptr);
    activated_ability* muster = t.ability_named<activated_ability>("Muster");
    const int frame = t.activate(muster);
    t.play({"Muster: Choose [D3]"});
    // The pinned Brute stays on D4 and the Ghoul, kept out, remains in Gold's graveyard; neither
    // is named in the report.
    EXPECT_EQ(t.b.at("D4"), brute->zone);
    EXPECT_EQ(t.g.gold_graveyard, t.b.ghoul->zone);
    EXPECT_EQ((std::vector<std::string>{shifter_leap_id + " Sentry Stalker Lurker Banished"}), t.reports);
    t.g.undo_to_frame(frame);

    // The triggered form, built directly, moves a pinned piece off the
    // board, and a piece already in the zone goes to the end of its list.
    move_match_pieces_to_zone_triggered* home = new move_match_pieces_to_zone_triggered(
        t.b.seer, dynamic_cast<move_match_pieces_to_zone*>(muster)->piece_conditions, {}, EVENT_ID_TURN_ENDED, {},
        ABILITY_TYPE_LURE, false, "Home", "");
    // The unique_ptr deletes the ability at the end of the test, after it has been taken off the
    // Seer's list.
    std::unique_ptr<move_match_pieces_to_zone_triggered> kept(home);
    home->player = &t.b.silver;
    t.b.seer->triggered_abilities.push_back(home);
    home->bind(&t.g, t.g.all_pieces);
    t.g.commit_frame(nullptr);
    t.reports.clear();
    t.zone_events.clear();
    t.notify(EVENT_ID_TURN_ENDED);
    t.play({"Home: Choose [" + t.g.gold_reserves->name + "]"});
    // The pinned Brute leaves the board with the others, and the Sentry, already in Gold's
    // reserves, goes to the end of its list.
    EXPECT_EQ((std::vector<std::string>{"Sentry", "Brute", "Stalker", "Lurker", "Banished"}),
              t.names_in("ZONE_GOLD_RESERVES"));
    EXPECT_EQ((std::vector<std::string>{std::to_string(ABILITY_TYPE_LURE) + " Sentry Brute Stalker Lurker Banished"}),
              t.reports);
    t.g.undo_to_frame(frame);
    t.b.seer->triggered_abilities.pop_back();
    // Both layers hold pointers to local hooks, so they are cleared before those hooks go out of
    // scope.
    t.g.can_move_checks.layers[HOOK_LAYER_REPLACE].clear();
    t.g.can_enter_zone_checks.layers[HOOK_LAYER_REPLACE].clear();
}

}  // namespace
