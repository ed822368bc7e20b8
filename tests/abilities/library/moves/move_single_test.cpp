// The single move, loaded from its fixture file: every allowed pairing of a
// matching piece with a matching zone in one choice, the pass of a "may"
// ability, who chooses, and the movement rule that the whole move family
// shares.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/moves/move_single_activated.h"
#include "abilities/library/moves/move_single_triggered.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/hooks/hook_test_support.h"
#include "abilities/library/moves/move_board.h"
#include "players/player.h"
#include "support/state_dump.h"

namespace {

const std::string leap_pass = "Pass on Seer's \"may\" ability 'Leap'";

TEST(MoveSingle, LeapOffersEveryAllowedPairByPieceThenZoneThenThePass) {
    move_board t;
    activated_ability* leap = t.activated("Leap");
    ASSERT_NE(nullptr, dynamic_cast<move_single_activated*>(leap));
    const std::string before = dump_state(t.g);
    const int activation = t.activate(leap);
    t.play({});
    // The enemy creatures in the order of the pieces, each with the cells
    // beside it in id order; those off the board have no neighbouring cell.
    const std::vector<std::string> offers = {
        "Leap: Move Sentry to [B5]",  "Leap: Move Sentry to [C4]",
        "Leap: Move Sentry to [D5]",  "Leap: Move Brute to [C4]",   "Leap: Move Brute to [D3]",
        "Leap: Move Brute to [D5]",   "Leap: Move Brute to [E4]",   "Leap: Move Stalker to [D3]",
        "Leap: Move Stalker to [E2]", "Leap: Move Stalker to [E4]", leap_pass};
    EXPECT_EQ(offers, t.offered());
    for (const action* a : t.g.legal_actions) EXPECT_EQ(&t.b.silver, a->player);

    t.choose("Leap: Move Brute to [D3]");
    EXPECT_EQ(t.b.at("D3"), t.b.brute->zone);
    EXPECT_EQ((std::vector<std::string>{"Brute"}), t.in("D3"));
    EXPECT_EQ((std::vector<std::string>{"Leap: Brute was moved from D4 to D3"}), t.moves.texts());
    EXPECT_EQ((std::vector<std::string>{report(ABILITY_TYPE_LEAP, "Brute")}), t.reports);
    EXPECT_TRUE(t.offered().empty());

    // Undone, the Brute is back where it stood, first in its cell's list.
    t.g.undo_to_frame(activation);
    EXPECT_EQ(before, dump_state(t.g));

    t.moves.heard.clear();
    t.reports.clear();
    t.activate(leap);
    t.play({leap_pass});
    EXPECT_EQ(t.b.at("D4"), t.b.brute->zone);
    EXPECT_EQ((std::vector<std::string>{"Silver passed on Seer's 'may' ability Leap"}), t.moves.texts());
    EXPECT_EQ((std::vector<std::string>{std::to_string(ABILITY_TYPE_LEAP) + " untargeted"}), t.reports);
}

struct single_case {
    const char* name;
    const char* ability;
    // The offer met, when there is a choice; empty when the move is made or
    // nothing happens without asking.
    std::vector<std::string> offer;
    // Who the offered actions belong to, in offer order ("S" or "G").
    std::string choosers;
    std::vector<std::string> script;
    std::vector<std::string> moved;
    std::vector<std::string> reports;
};

TEST(MoveSingle, WhoChoosesWhatIsOfferedAndWhatIsReported) {
    const std::string shove_pass = "Pass on Seer's \"may\" ability 'Shove'";
    const std::vector<single_case> cases = {
        {"one pair and no pass: moved without asking", "Nudge", {}, "", {},
         {"Nudge: Stalker was moved from E3 to D3"}, {report(ABILITY_TYPE_LEAP, "Stalker")}},
        {"no pair: nothing offered, not even the pass, and no report", "Vanish", {}, "", {}, {}, {}},
        {"the opponent chooses the moves and the pass", "Shove",
         {"Shove: Move Brute to [C4]", "Shove: Move Brute to [D3]", "Shove: Move Brute to [D5]",
          "Shove: Move Brute to [E4]", shove_pass},
         "GGGGG", {"Shove: Move Brute to [E4]"}, {"Shove: Brute was moved from D4 to E4"},
         {report(ABILITY_TYPE_LEAP, "Brute")}},
        // The moves are the acting player's, the pass stays the opponent's;
        // the acting player, who has moves, is the one asked.
        {"the acting player chooses the moves", "Command",
         {"Command: Move Brute to [C4]", "Command: Move Brute to [D3]", "Command: Move Brute to [D5]",
          "Command: Move Brute to [E4]", "Pass on Seer's \"may\" ability 'Command'"},
         "SSSSG", {"Command: Move Brute to [C4]"}, {"Command: Brute was moved from D4 to C4"},
         {report(ABILITY_TYPE_LEAP, "Brute")}},
    };
    for (const single_case& c : cases) {
        SCOPED_TRACE(c.name);
        move_board t;
        t.activate(t.activated(c.ability));
        const std::vector<std::vector<std::string>> seen = t.play(c.script);
        if (c.offer.empty()) {
            EXPECT_TRUE(seen.empty());
        } else {
            ASSERT_EQ(1u, seen.size());
            EXPECT_EQ(c.offer, seen.front());
        }
        EXPECT_EQ(c.moved, t.moves.texts());
        EXPECT_EQ(c.reports, t.reports);
        EXPECT_TRUE(t.offered().empty());
        if (c.choosers.empty()) continue;
        // Offered again from the start, to see whose alternatives they are.
        move_board again;
        again.activate(again.activated(c.ability));
        again.offered();
        again.g.execute_action(again.g.legal_actions.front());  // the ability itself
        again.g.build_legal_actions();
        std::string choosers;
        for (const action* a : again.g.legal_actions) choosers += a->player == &again.b.silver ? "S" : "G";
        EXPECT_EQ(c.choosers, choosers);
    }
}

// Every zone is a candidate: the six off-board zones first, then the cells
// by id, the piece's own zone included. Choosing its own zone moves nothing
// but still reports the piece.
TEST(MoveSingle, OffBoardZonesAndThePiecesOwnZoneAreDestinations) {
    move_board t;
    t.activate(t.activated("Recall"));
    t.offered();
    t.g.execute_action(t.g.legal_actions.front());
    const std::vector<std::string> offer = t.offered();
    ASSERT_EQ(31u, offer.size());
    const std::vector<std::string> first = {"Recall: Move Scout to [Silver Reserves]",
                                            "Recall: Move Scout to [Gold Reserves]",
                                            "Recall: Move Scout to [Silver Graveyard]",
                                            "Recall: Move Scout to [Gold Graveyard]",
                                            "Recall: Move Scout to [Silver Out of Play]",
                                            "Recall: Move Scout to [Gold Out of Play]",
                                            "Recall: Move Scout to [A1]"};
    EXPECT_EQ(first, std::vector<std::string>(offer.begin(), offer.begin() + 7));
    EXPECT_EQ("Recall: Move Scout to [E5]", offer.back());

    const int frame = t.choose("Recall: Move Scout to [C4]");
    EXPECT_EQ(t.b.at("C4"), t.b.scout->zone);
    EXPECT_TRUE(t.moves.texts().empty());
    EXPECT_EQ((std::vector<std::string>{report(ABILITY_TYPE_LURE, "Scout")}), t.reports);

    t.g.undo_to_frame(frame);
    t.reports.clear();
    t.choose("Recall: Move Scout to [Gold Graveyard]");
    EXPECT_EQ(t.b.at("ZONE_GOLD_GRAVEYARD"), t.b.scout->zone);
    EXPECT_EQ((std::vector<std::string>{"Recall: Scout was moved from C4 to Gold Graveyard"}), t.moves.texts());
    EXPECT_EQ((std::vector<std::string>{report(ABILITY_TYPE_LURE, "Scout")}), t.reports);
}

// The can-move list is asked only for a move from one cell to another; the
// can-enter list and the destination conditions decide the rest.
TEST(MoveSingle, TheCanMoveListIsAskedOnlyFromCellToCell) {
    move_board t;
    std::vector<std::string> asked;
    hook_keeper hooks;
    hooks.add(t.g.can_move_checks, HOOK_LAYER_RESTRICT, [&asked](bool* out, game_state*, player*, piece* p) {
        asked.push_back(p->name);
        *out = false;
        return true;
    });
    // Nothing may enter B2.
    hooks.add(t.g.can_enter_zone_checks, HOOK_LAYER_RESTRICT,
              [](bool* out, game_state*, zone* z, piece*, player*, bool, bool) {
                  if (z->id != ZONE_B2) return false;
                  *out = false;
                  return true;
              });

    t.activate(t.activated("Recall"));
    t.offered();
    t.g.execute_action(t.g.legal_actions.front());
    // The Scout on its cell may go off the board only.
    EXPECT_EQ(6u, t.offered().size());
    // Asked once for each cell it may enter, never for an off-board zone.
    EXPECT_EQ(24u, asked.size());
    EXPECT_EQ("Scout", asked.front());

    asked.clear();
    t.choose("Recall: Move Scout to [Silver Reserves]");
    t.activate(t.activated("Enlist"));
    t.offered();
    t.g.execute_action(t.g.legal_actions.front());
    // The Recruit in the reserves may go to every cell but B2, unasked.
    const std::vector<std::string> offer = t.offered();
    EXPECT_EQ(30u, offer.size());
    EXPECT_EQ(offer.end(), std::find(offer.begin(), offer.end(), "Enlist: Move Recruit to [B2]"));
    EXPECT_TRUE(asked.empty());
}

TEST(MoveSingle, TheTriggeredFormOffersItsMovesWhenItsEventComes) {
    move_board t;
    triggered_ability* wander = t.triggered("Wander");
    ASSERT_NE(nullptr, dynamic_cast<move_single_triggered*>(wander));
    const std::string before = dump_state(t.g);
    const int frame = t.g.frame_counter + 1;
    event_entity::notify_event(EVENT_ID_PHASE_ENTER, &t.g, nullptr);
    t.g.commit_frame(nullptr);
    t.offered();  // the queued resolution goes onto the stack
    const std::vector<std::vector<std::string>> seen = t.play({"Resolve Seer's ability 'Wander': Move Sentry to [D5]"});
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ((std::vector<std::string>{"Resolve Seer's ability 'Wander': Move Sentry to [B5]",
                                        "Resolve Seer's ability 'Wander': Move Sentry to [C4]",
                                        "Resolve Seer's ability 'Wander': Move Sentry to [D5]",
                                        "Pass on Seer's \"may\" ability 'Wander'"}),
              seen.front());
    EXPECT_EQ(t.b.at("D5"), t.b.sentry->zone);
    EXPECT_EQ((std::vector<std::string>{report(ABILITY_TYPE_LURE, "Sentry")}), t.reports);
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));
}

// A copy for another piece is the same class with the same parameters and
// the same condition objects.
TEST(MoveSingle, CopiesShareTheirConditions) {
    move_board t;
    for (ability* source : std::vector<ability*>{t.activated("Shove"), t.triggered("Wander")}) {
        SCOPED_TRACE(source->desc);
        ability* copy = clone_ability(&t.g, source, t.b.scout);
        ASSERT_NE(nullptr, copy);
        EXPECT_EQ(source->type_id, copy->type_id);
        EXPECT_EQ(t.b.scout, copy->owner);
        const move_single* from = dynamic_cast<const move_single*>(source);
        const move_single* to = dynamic_cast<const move_single*>(copy);
        ASSERT_NE(nullptr, to);
        EXPECT_EQ(from->piece_conditions, to->piece_conditions);
        EXPECT_EQ(from->dest_zone_conditions, to->dest_zone_conditions);
        EXPECT_EQ(from->ability_category_type, to->ability_category_type);
        EXPECT_EQ(from->opponent_controls, to->opponent_controls);
        EXPECT_EQ(from->is_may_ability, to->is_may_ability);
        EXPECT_EQ(source->desc_long, copy->desc_long);
    }
}

}  // namespace
