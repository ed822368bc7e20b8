// The multiple move, loaded from its fixture file: pieces chosen one at a
// time, moved one move at a time (a piece with moves left moving on before
// the next), the done choices of a "may" ability, the post action, the
// resolution report and the flag that handles damage between the moves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/moves/move_board.h"
#include "abilities/library/moves/move_multiple_activated.h"
#include "abilities/library/moves/move_multiple_triggered.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/hooks/hook_test_support.h"
#include "support/state_dump.h"

namespace {

// Views an ability as a move_multiple. The reference dynamic_cast throws std::bad_cast if the
// ability is of another kind.
move_multiple& machine(ability* a) { return dynamic_cast<move_multiple&>(*a); }

std::vector<std::string> names(const std::vector<piece*>& pieces) {
    std::vector<std::string> out;
    for (const piece* p : pieces) out.push_back(p->name);
    return out;
}

// The chosen pieces with their moves, in the order they are visited.
std::string chosen(const move_multiple& m) {
    std::string out;
    // Each entry is a piece with its count of moves made, written "Name=count " with a trailing
    // space; two chosen pieces before any move give "Brute=0 Stalker=0 ".
    for (const auto& entry : m.cells_moved) out += entry.first->name + "=" + std::to_string(entry.second) + " ";
    return out;
}

TEST(MoveMultiple, MarchChoosesTwoMovesEachTwiceThenBanishes) {
    move_board t;
    activated_ability* march = t.activated("March");
    ASSERT_NE(nullptr, dynamic_cast<move_multiple_activated*>(march));
    move_multiple& m = machine(march);
    const std::string before = dump_state(t.g);
    const int activation = t.activate(march);
    // Builds the legal actions; the front one is the ability's own first step.
    t.offered();
    t.g.execute_action(t.g.legal_actions.front());  // the ability's first step

    EXPECT_EQ((std::vector<std::string>{"March: Choose Sentry", "March: Choose Brute", "March: Choose Stalker",
                                        "March: Done choosing pieces"}),
              t.offered());
    t.choose("March: Choose Stalker");
    // The bare "March" choice is the ability's next step, taken after each pick and each move.
    t.choose("March");
    EXPECT_EQ((std::vector<std::string>{"March: Choose Sentry", "March: Choose Brute", "March: Done choosing pieces"}),
              t.offered());
    t.choose("March: Choose Brute");
    t.choose("March");
    // Both chosen: the moves of each, by piece order (the Brute first,
    // though chosen second).
    EXPECT_EQ(2, march->state);
    EXPECT_EQ("Brute=0 Stalker=0 ", chosen(m));
    EXPECT_EQ((std::vector<std::string>{"March: Move Brute to [C4]", "March: Move Brute to [D3]",
                                        "March: Move Brute to [D5]", "March: Move Brute to [E4]",
                                        "March: Move Stalker to [D3]", "March: Move Stalker to [E2]",
                                        "March: Move Stalker to [E4]", "March: Done moving pieces"}),
              t.offered());
    // The damage flag stays off until a move has been made.
    EXPECT_FALSE(t.g.handle_damage_between_steps);

    // After its first move the Brute alone moves on.
    t.choose("March: Move Brute to [D3]");
    // The first move turns the flag on.
    EXPECT_TRUE(t.g.handle_damage_between_steps);
    t.choose("March");
    // State 3: one piece is moving on, and moving_piece names it.
    EXPECT_EQ(3, march->state);
    EXPECT_EQ(t.b.brute, m.moving_piece);
    EXPECT_EQ((std::vector<std::string>{"March: Move Brute to [C3]", "March: Move Brute to [D2]",
                                        "March: Move Brute to [D4]", "March: Move Brute to [E3]",
                                        "March: Done moving pieces"}),
              t.offered());
    t.choose("March: Move Brute to [D2]");
    t.choose("March");
    // After its second move the Brute counts as moved and only the Stalker's moves remain, still
    // with done moving.
    EXPECT_EQ((std::vector<std::string>{"Brute"}), names(m.moved_pieces));
    EXPECT_EQ((std::vector<std::string>{"March: Move Stalker to [D3]", "March: Move Stalker to [E2]",
                                        "March: Move Stalker to [E4]", "March: Done moving pieces"}),
              t.offered());
    t.choose("March: Move Stalker to [E2]");
    t.choose("March");
    // Done moving stops the moving Stalker only; the post action follows,
    // on any matching piece.
    t.choose("March: Done moving pieces");
    t.choose("March");
    EXPECT_EQ((std::vector<std::string>{"March: Banish piece Sentry", "March: Banish piece Brute",
                                        "March: Banish piece Stalker"}),
              t.offered());
    t.play({"March: Banish piece Sentry"});
    EXPECT_TRUE(t.offered().empty());
    // State 5 once the post action is done.
    EXPECT_EQ(5, march->state);
    // Three move lines prefixed by the ability, then the banishment line, which has no prefix.
    EXPECT_EQ((std::vector<std::string>{"March: Brute was moved from D4 to D3", "March: Brute was moved from D3 to D2",
                                        "March: Stalker was moved from E3 to E2", "Sentry was moved from C5 to Gold Reserves"}),
              t.moves.texts());
    EXPECT_EQ(t.b.at("ZONE_GOLD_RESERVES"), t.b.sentry->zone);
    // Only the Brute is named in the report, though the Stalker moved too.
    EXPECT_EQ((std::vector<std::string>{report(ABILITY_TYPE_LEAP, "Brute")}), t.reports);

    // Undone, the board, the step, the chosen and moved pieces and the flag
    // are as they were.
    t.g.undo_to_frame(activation);
    EXPECT_EQ(before, dump_state(t.g));
    EXPECT_EQ(1, march->state);
    EXPECT_TRUE(m.cells_moved.empty());
    EXPECT_TRUE(m.moved_pieces.empty());
    EXPECT_EQ(nullptr, m.moving_piece);
    EXPECT_EQ(0, m.num_to_move);
    EXPECT_FALSE(t.g.handle_damage_between_steps);
    // Undo also restores the order within a cell: the Raider before the Sentry on C5.
    EXPECT_EQ((std::vector<std::string>{"Raider", "Sentry"}), t.in("C5"));
    EXPECT_EQ((std::vector<std::string>{"Brute"}), t.in("D4"));
}

struct multiple_case {
    const char* name;
    const char* ability;
    // Protect every piece from destruction.
    bool protect;
    std::vector<std::string> script;
    // Every offer of more than one alternative met, joined by " | ".
    std::vector<std::string> offers;
    // The move lines expected from the recorder, in order.
    std::vector<std::string> moved;
    std::vector<std::string> reports;
    // Expected value of handle_damage_between_steps once the use is over.
    bool flag;
};

// Puts " | " only between texts: {"a", "b"} gives "a | b" and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& s : texts) out += (out.empty() ? "" : " | ") + s;
    return out;
}

TEST(MoveMultiple, DoneChoicesCountsAndThePostAction) {
    const std::string leap = std::to_string(ABILITY_TYPE_LEAP);
    const std::string lure = std::to_string(ABILITY_TYPE_LURE);
    // In the first case the Sentry and the Brute are chosen, then done moving comes before any
    // move: nothing moves, no post action, no report, and the flag stays off.
    const std::vector<multiple_case> cases = {
        {"done moving before any move ends the use: no post action, no report", "March", false,
         {"March: Choose Sentry", "March: Choose Brute", "March: Done moving pieces"},
         {"March: Choose Sentry | March: Choose Brute | March: Choose Stalker | March: Done choosing pieces",
          "March: Choose Brute | March: Choose Stalker | March: Done choosing pieces",
          "March: Move Sentry to [B5] | March: Move Sentry to [C4] | March: Move Sentry to [D5] | "
          "March: Move Brute to [C4] | March: Move Brute to [D3] | March: Move Brute to [D5] | "
          "March: Move Brute to [E4] | March: Done moving pieces"},
         {}, {}, false},
        {"done choosing with nothing chosen reports untargeted", "March", false, {"March: Done choosing pieces"},
         {"March: Choose Sentry | March: Choose Brute | March: Choose Stalker | March: Done choosing pieces"}, {},
         {leap + " untargeted"}, false},
        {"one piece, no may: chosen unasked, moved, and no post action means no report", "Prod", false,
         {"Prod: Move Stalker to [E4]"}, {"Prod: Move Stalker to [D3] | Prod: Move Stalker to [E2] | Prod: Move Stalker to [E4]"},
         {"Prod: Stalker was moved from E3 to E4"}, {}, false},
        // No count is ever reached: choosing goes on until no piece is left,
        // then the moves follow at once; done moving is for the start only.
        {"no limit, done at the start only, and a post action with no candidate", "Scatter", true,
         {"Scatter: Choose Stalker", "Scatter: Choose Sentry", "Scatter: Choose Brute", "Scatter: Move Sentry to [B5]",
          "Scatter: Move Brute to [E4]", "Scatter: Move Stalker to [D3]"},
         {"Scatter: Choose Sentry | Scatter: Choose Brute | Scatter: Choose Stalker | Scatter: Done choosing pieces",
          "Scatter: Choose Sentry | Scatter: Choose Brute | Scatter: Done choosing pieces",
          "Scatter: Choose Brute | Scatter: Done choosing pieces",
          "Scatter: Move Sentry to [B5] | Scatter: Move Sentry to [C4] | Scatter: Move Sentry to [D5] | "
          "Scatter: Move Brute to [C4] | Scatter: Move Brute to [D3] | Scatter: Move Brute to [D5] | "
          "Scatter: Move Brute to [E4] | Scatter: Move Stalker to [D3] | Scatter: Move Stalker to [E2] | "
          "Scatter: Move Stalker to [E4]",
          "Scatter: Move Brute to [C4] | Scatter: Move Brute to [D3] | Scatter: Move Brute to [D5] | "
          "Scatter: Move Brute to [E4] | Scatter: Move Stalker to [D3] | Scatter: Move Stalker to [E2] | "
          "Scatter: Move Stalker to [E4]",
          "Scatter: Move Stalker to [D3] | Scatter: Move Stalker to [E2] | Scatter: Move Stalker to [E4]"},
         {"Scatter: Sentry was moved from C5 to B5", "Scatter: Brute was moved from D4 to E4",
          "Scatter: Stalker was moved from E3 to D3"},
         {lure + " Sentry Brute Stalker"}, true},
    };
    for (const multiple_case& c : cases) {
        SCOPED_TRACE(c.name);
        move_board t;
        hook_keeper hooks;
        if (c.protect) {
            // The hook forbids the destruction of every piece, so Scatter's post action finds no
            // candidate.
            hooks.add(t.g.can_be_destroyed_checks, HOOK_LAYER_RESTRICT, [](bool* out, auto&&...) {
                *out = false;
                return true;
            });
        }
        t.activate(t.activated(c.ability));
        std::vector<std::string> seen;
        // Each offer is flattened with joined, so the whole sequence compares in one expectation.
        for (const std::vector<std::string>& offer : t.play(c.script)) seen.push_back(joined(offer));
        EXPECT_EQ(c.offers, seen);
        EXPECT_TRUE(t.offered().empty());
        EXPECT_EQ(c.moved, t.moves.texts());
        EXPECT_EQ(c.reports, t.reports);
        EXPECT_EQ(c.flag, t.g.handle_damage_between_steps);
    }
}

// The triggered form without a count (the loader's stand-in counts 0):
// choosing stays open until the player is done; one chosen piece with one
// move has no done-moving choice; the destruction follows on any enemy.
TEST(MoveMultiple, TheTriggeredFormWithoutACountChoosesUntilDone) {
    move_board t;
    triggered_ability* stampede = t.triggered("Stampede");
    ASSERT_NE(nullptr, dynamic_cast<move_multiple_triggered*>(stampede));
    const std::string before = dump_state(t.g);
    const int frame = t.g.frame_counter + 1;
    // The phase exit triggers Stampede; committing and then building the offer stacks its
    // resolution.
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, &t.g, nullptr);
    t.g.commit_frame(nullptr);
    t.offered();  // the queued resolution goes onto the stack
    std::vector<std::string> seen;
    // The Sentry is chosen and choosing is ended; its three moves come with no done choice; then
    // the destruction is offered on the three enemies.
    for (const std::vector<std::string>& offer :
         t.play({"Stampede: Choose Sentry", "Stampede: Done choosing pieces", "Resolve Seer's ability 'Stampede': Move Sentry to [B5]",
                 "Destroy Brute"}))
        seen.push_back(joined(offer));
    EXPECT_EQ((std::vector<std::string>{
                  "Stampede: Choose Sentry | Stampede: Choose Brute | Stampede: Choose Stalker | "
                  "Stampede: Done choosing pieces",
                  "Stampede: Choose Brute | Stampede: Choose Stalker | Stampede: Done choosing pieces",
                  "Resolve Seer's ability 'Stampede': Move Sentry to [B5] | Resolve Seer's ability 'Stampede': Move "
                  "Sentry to [C4] | Resolve Seer's ability 'Stampede': Move Sentry to [D5]",
                  "Destroy Sentry | Destroy Brute | Destroy Stalker"}),
              seen);
    // num_to_move is still 0 after the use.
    EXPECT_EQ(0, machine(stampede).num_to_move);
    // The Brute, chosen for destruction, ends in Gold's graveyard.
    EXPECT_EQ(t.b.at("ZONE_GOLD_GRAVEYARD"), t.b.brute->zone);
    EXPECT_EQ((std::vector<std::string>{report(ABILITY_TYPE_LEAP, "Sentry")}), t.reports);
    EXPECT_FALSE(t.g.handle_damage_between_steps);
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));
}

// A copy of the activated form shares the calculation and the conditions.
TEST(MoveMultiple, ACopySharesItsCalculationAndConditions) {
    move_board t;
    activated_ability* march = t.activated("March");
    // The copy is given the Scout as its owner.
    ability* copy = clone_ability(&t.g, march, t.b.scout);
    ASSERT_NE(nullptr, dynamic_cast<move_multiple_activated*>(copy));
    const move_multiple& from = machine(march);
    const move_multiple& to = machine(copy);
    EXPECT_EQ(from.num_to_move_calculation, to.num_to_move_calculation);
    EXPECT_EQ(from.piece_conditions, to.piece_conditions);
    EXPECT_EQ(from.dest_zone_conditions, to.dest_zone_conditions);
    EXPECT_EQ(from.post_action_piece_conditions, to.post_action_piece_conditions);
    EXPECT_EQ(from.post_action_type, to.post_action_type);
    EXPECT_EQ(from.num_spaces_to_move, to.num_spaces_to_move);
    // The done text still carries March's name although the copy belongs to the Scout.
    EXPECT_EQ("March: Done moving pieces", to.done_moving_text);
    EXPECT_EQ(t.b.scout, copy->owner);
}

}  // namespace
