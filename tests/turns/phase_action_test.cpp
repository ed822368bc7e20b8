/*
 * Checks the actions an action phase offers, read as texts from the phase's build step. In the
 * first test, each case places pieces on a fresh action_board, writes the mode slot of the current
 * phase and compares the texts. Mode 0 offers declarations, mode 1 lists shifts and mode 2 lists
 * strikes. The later tests check two things: the second player's phases act for that player and
 * write their own slot, and entering an action phase installs the action order as first and second
 * player, in a way that undo takes back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/action.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_registration.h"
#include "support/runner_game.h"
#include "turns/phase_action.h"

#include "support/action_texts.h"

namespace {

// A board for Silver's first action phase; each test places its pieces.
struct action_board {
    runner_game g;
    game_state* game = &g.game;
    phase_action phase;
    // Answers no and returns true to mark the answer as given. Registered on the restrict layer of
    // the next-phase checks, it forbids ending the phase.
    bool_player_hook no_next_phase = [](bool* answer, game_state*, player*) {
        *answer = false;
        return true;
    };

    // Silver is the first player, so Action 1 P1 is Silver's phase.
    action_board() {
        game->first_player = &g.silver;
        game->second_player = &g.gold;
        g.set_phase(PHASE_ID_ACTION1_P1);
    }

    // Builds a new group on each call, so it can be called again after the board changes.
    std::vector<std::string> offered() { return texts(phase.handle(game, PHASE_STEP_BUILD_ACTIONS)); }
};

struct PhaseAction : ::testing::Test, action_board {};

TEST_F(PhaseAction, OffersFollowTheDeclaredModeOfThePhase) {
    // Each case starts from an empty board in Silver's first action phase.
    const struct {
        const char* what;
        std::function<void(action_board&)> position;
        int mode;
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing on the board", [](action_board&) {}, 0, {"Proceed to next phase"}},
        {"a free creature may only shift",
         [](action_board& t) { t.g.creature(&t.g.silver, "Ash", "B2"); },
         0,
         {"Choose to shift for this action phase"}},
        {"an engaged creature may only strike",
         [](action_board& t) {
             t.g.creature(&t.g.silver, "Ash", "C3");
             t.g.creature(&t.g.gold, "Dusk", "C3");
         },
         0,
         {"Choose to strike for this action phase"}},
        {"both declarations, shifting first",
         [](action_board& t) {
             t.g.creature(&t.g.silver, "Ash", "C3");
             t.g.creature(&t.g.gold, "Dusk", "C3");
             t.g.creature(&t.g.silver, "Bone", "B2");
         },
         0,
         {"Choose to shift for this action phase", "Choose to strike for this action phase"}},
        {"a player who may not end the phase cannot declare shifting",
         [](action_board& t) {
             t.g.creature(&t.g.silver, "Ash", "B2");
             // With ending the phase forbidden, the shift declaration is dropped, yet the proceed
             // action is still listed.
             register_hook(t.game, t.game->can_goto_next_phase_checks, HOOK_LAYER_RESTRICT, &t.no_next_phase);
         },
         0,
         {"Proceed to next phase"}},
        {"a location neither shifts nor strikes",
         [](action_board& t) { t.g.location(&t.g.silver, "Tower", "B2"); },
         0,
         {"Proceed to next phase"}},
        {"shifts to every adjacent cell in the cell's order, engaged pieces stay",
         [](action_board& t) {
             t.g.creature(&t.g.silver, "Ash", "C3");
             t.g.creature(&t.g.gold, "Dusk", "C3");
             t.g.creature(&t.g.silver, "Bone", "B2");
             // Bone in B2 lists its neighbours in the order C2, B3, B1, A2. Crow in the corner A1
             // has only B1 and A2. Ash shares C3 with Dusk, so it is not listed.
             t.g.creature(&t.g.silver, "Crow", "A1");
         },
         1,
         {"Shift Bone to [C2]", "Shift Bone to [B3]", "Shift Bone to [B1]", "Shift Bone to [A2]",
          "Shift Crow to [B1]", "Shift Crow to [A2]", "Proceed to next phase"}},
        {"a piece that shifted in this phase is not offered again",
         [](action_board& t) {
             t.game->shifted_pieces.push_back(t.g.creature(&t.g.silver, "Bone", "B2"));
             t.g.creature(&t.g.silver, "Crow", "A1");
         },
         1,
         {"Shift Crow to [B1]", "Shift Crow to [A2]", "Proceed to next phase"}},
        {"a full stack refuses the shift",
         [](action_board& t) {
             t.g.creature(&t.g.silver, "Crow", "A1");
             for (const char* name : {"E", "F", "G", "H"}) t.g.creature(&t.g.silver, name, "B1");
             for (const char* name : {"I", "J", "K", "L"}) t.g.creature(&t.g.silver, name, "A2");
             // Every Silver piece except the first one placed, Crow, counts as shifted, which
             // leaves Crow as the only candidate. Both of its neighbours already hold four Silver
             // creatures, so nothing is listed.
             t.game->shifted_pieces = t.g.silver.pieces;
             t.game->shifted_pieces.erase(t.game->shifted_pieces.begin());
         },
         1,
         {"Proceed to next phase"}},
        {"strikes in board order, a struck cell not again",
         [](action_board& t) {
             for (const char* cell : {"C3", "B2", "D4"}) {
                 t.g.creature(&t.g.silver, "Ash", cell);
                 t.g.creature(&t.g.gold, "Dusk", cell);
             }
             // D4 was struck already, so B2 and C3 remain, with B before C in board order rather
             // than placing order.
             t.game->struck_zones.push_back(t.g.cell("D4"));
         },
         2,
         {"[B2]: Declare strike", "[C3]: Declare strike", "Proceed to next phase"}},
        {"striking declared with nothing left to strike",
         [](action_board& t) {
             t.g.creature(&t.g.silver, "Ash", "C3");
             t.g.creature(&t.g.gold, "Dusk", "C3");
             t.game->struck_zones.push_back(t.g.cell("C3"));
             register_hook(t.game, t.game->can_goto_next_phase_checks, HOOK_LAYER_RESTRICT, &t.no_next_phase);
         },
         2,
         {"Proceed to next phase"}},
    };
    for (const auto& c : cases) {
        // A fresh board per case keeps pieces, hooks and the shifted and struck lists from leaking
        // into the next case.
        action_board t;
        c.position(t);
        t.game->action_phase_modes[0] = c.mode;
        EXPECT_EQ(c.expected, t.offered()) << c.what;
        // A second build of the same position: every action, the proceed action included, belongs
        // to Silver.
        for (action* a : *t.phase.handle(t.game, PHASE_STEP_BUILD_ACTIONS)) EXPECT_EQ(&t.g.silver, a->player);
    }
}

TEST_F(PhaseAction, TheSecondPlayersPhasesActForItAndReadTheirOwnSlots) {
    g.creature(&g.gold, "Dusk", "D4");
    g.creature(&g.silver, "Ash", "B2");
    // The four slots belong to Action 1 P1, Action 2 P1, Action 1 P2 and Action 2 P2, in that
    // order, as the reads and writes below show.
    game->action_phase_modes[0] = 1;
    game->action_phase_modes[1] = 1;
    game->action_phase_modes[2] = 0;
    game->action_phase_modes[3] = 1;

    // Slot 2 holds 0, so Gold, the second player, is offered the declaration.
    g.set_phase(PHASE_ID_ACTION1_P2);
    action_group* group = phase.handle(game, PHASE_STEP_BUILD_ACTIONS);
    EXPECT_EQ((std::vector<std::string>{"Choose to shift for this action phase"}), texts(group));
    EXPECT_EQ(&g.gold, group->front()->player);

    g.set_phase(PHASE_ID_ACTION2_P2);
    EXPECT_EQ((std::vector<std::string>{"Shift Dusk to [C4]", "Shift Dusk to [D3]", "Shift Dusk to [D5]",
                                        "Shift Dusk to [E4]", "Proceed to next phase"}),
              offered());

    // The declaration lands in the slot of the phase that is current.
    g.set_phase(PHASE_ID_ACTION1_P2);
    game->action_phase_modes[3] = 0;
    // Commits the setup, then executes the declaration offered in Action 1 P2. Its mode, 1, lands
    // in slot 2, while slot 3 keeps the 0 just written.
    game->commit_frame(nullptr);
    action_group_list out;
    phase.handle(game, PHASE_STEP_BUILD_ACTIONS)->front()->execute(game, out);
    EXPECT_EQ(1, game->action_phase_modes[2]);
    EXPECT_EQ(0, game->action_phase_modes[3]);
}

TEST_F(PhaseAction, EnteringAnyActionPhaseRestoresTheInitiativeOrder) {
    game->action_first_player = &g.gold;
    game->action_second_player = &g.silver;
    for (int id : {PHASE_ID_ACTION1_P1, PHASE_ID_ACTION2_P1, PHASE_ID_ACTION1_P2, PHASE_ID_ACTION2_P2}) {
        game->first_player = &g.silver;
        game->second_player = &g.gold;
        game->commit_frame(nullptr);
        g.set_phase(id);
        EXPECT_EQ(nullptr, phase.handle(game, PHASE_STEP_ENTER));
        EXPECT_EQ(&g.gold, game->first_player);
        EXPECT_EQ(&g.silver, game->second_player);
        // Undo brings back Silver as first player, so the swap made on entering was journaled
        // after the commit.
        game->undo_open_changes();
        EXPECT_EQ(&g.silver, game->first_player);
    }
    EXPECT_EQ(nullptr, phase.handle(game, PHASE_STEP_EXIT));
    EXPECT_FALSE(phase.should_skip(game, PHASE_ID_ACTION1_P1));
}

}  // namespace
