// One-cell steps loaded from their fixture file: the step of a freshly
// spawned piece, Riposte after a disruption that moved its owner, and Rush
// over the allies of one chosen cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/move_after_spawning.h"
#include "abilities/library/moves/riposte.h"
#include "abilities/library/moves/rush_activated.h"
#include "abilities/library/moves/rush_triggered.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/hooks/hook_test_support.h"
#include "abilities/library/moves/move_board.h"
#include "players/player.h"
#include "support/program_run.h"
#include "support/state_dump.h"

namespace {

// The piece-action board with the stepper file's abilities for its Seer
// (Silver, in C3); the triggered ones listen from the start.
struct step_board : piece_action_board {
    file_abilities loaded = load_file_abilities(move_fixture("stepper.qpd"), b.seer);
    event_recorder moves{g, {EVENT_ID_PIECE_MOVED, EVENT_ID_PASS_ON_MAY}};

    step_board() {
        for (triggered_ability* a : loaded.triggered) {
            b.seer->triggered_abilities.push_back(a);
            a->player = &b.silver;
            a->bind(&g, g.all_pieces);
        }
        g.commit_frame(nullptr);
    }

    triggered_ability* triggered(int type_id) const {
        for (triggered_ability* a : loaded.triggered) {
            if (a->type_id == type_id) return a;
        }
        ADD_FAILURE() << "no triggered ability " << type_id;
        return nullptr;
    }
    // Spawns the piece into the cell as the spawn does, and lets the queued
    // resolutions onto the stack.
    void spawn(piece* p, const std::string& cell) {
        g.move_piece(p, p->zone, b.at(cell), true, "");
        g.commit_frame(nullptr);
        moves.clear();
        offered();
    }
    // The piece is disrupted from where it stands into the cell.
    void disrupt(piece* p, const std::string& cell) {
        zone* from = p->zone;
        g.move_piece(p, from, b.at(cell), false, "");
        event_info_piece_disrupted info(p, from, b.at(cell), 0);
        event_entity::notify_event(from == b.at(cell) ? EVENT_ID_PIECE_DISRUPTED_NO_MOVE
                                                      : EVENT_ID_PIECE_DISRUPTED_MOVED,
                                   &g, &info);
        g.commit_frame(nullptr);
        moves.clear();
        offered();
    }
    // Who the alternatives of the next real choice belong to, "S" or "G"
    // each: a lone resolution waiting to run is run first.
    std::string owners() {
        offered();
        while (g.legal_actions.size() == 1 && g.legal_actions.front()->to_string().rfind("Resolve ", 0) == 0) {
            g.execute_action(g.legal_actions.front());
            offered();
        }
        std::string out;
        for (const action* a : g.legal_actions) out += a->player == &b.silver ? "S" : "G";
        return out;
    }
};

const std::string sidestep = "Resolve Seer's ability 'Sidestep'";
const std::string riposte_label = "Resolve Seer's ability 'Riposte'";

std::vector<std::string> steps(const std::string& label, const std::string& mover,
                               const std::vector<std::string>& cells) {
    std::vector<std::string> out;
    for (const std::string& c : cells) out.push_back(label + ": Move " + mover + " to [" + c + "]");
    return out;
}

TEST(StepMoves, TheFileBuildsEachClassWithItsTexts) {
    step_board t;
    ASSERT_EQ(3u, t.loaded.triggered.size());
    ASSERT_EQ(1u, t.loaded.activated.size());
    EXPECT_NE(nullptr, dynamic_cast<move_after_spawning*>(t.loaded.triggered[0]));
    EXPECT_EQ("Sidestep", t.loaded.triggered[0]->desc);
    EXPECT_EQ("A creature spawned while this piece is in play may step to a neighbouring cell.",
              t.loaded.triggered[0]->desc_long);
    EXPECT_NE(nullptr, dynamic_cast<riposte*>(t.loaded.triggered[1]));
    EXPECT_EQ("Riposte", t.loaded.triggered[1]->desc);
    EXPECT_NE(nullptr, dynamic_cast<rush_triggered*>(t.loaded.triggered[2]));
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, t.loaded.triggered[2]->trigger_event);
    rush_activated* rushing = dynamic_cast<rush_activated*>(t.loaded.activated[0]);
    ASSERT_NE(nullptr, rushing);
    EXPECT_EQ("Rush", rushing->desc);
    EXPECT_EQ("Rush: Done moving allies in cell", rushing->done_text);
    EXPECT_FALSE(rushing->desc_long.empty());

    // Riposte and the activated Rush are copied for another piece; the
    // others are not.
    for (ability* source : std::vector<ability*>{t.loaded.triggered[1], rushing}) {
        ability* copy = clone_ability(&t.g, source, t.b.scout);
        ASSERT_NE(nullptr, copy);
        EXPECT_EQ(source->type_id, copy->type_id);
        EXPECT_EQ(t.b.scout, copy->owner);
        EXPECT_EQ(source->desc, copy->desc);
    }
    EXPECT_EQ(nullptr, clone_ability(&t.g, t.loaded.triggered[0], t.b.scout));
    EXPECT_EQ(nullptr, clone_ability(&t.g, t.loaded.triggered[2], t.b.scout));
}

TEST(StepMoves, ASpawnedPieceMayStepToTheCellsBesideIt) {
    struct spawn_case {
        const char* cell;
        std::vector<std::string> cells;
    };
    const std::vector<spawn_case> cases = {
        {"C3", {"C2", "C4", "B3", "D3"}},
        {"A1", {"B1", "A2"}},
        {"A3", {"B3", "A2", "A4"}},
    };
    for (const spawn_case& c : cases) {
        SCOPED_TRACE(c.cell);
        step_board t;
        const std::string before = dump_state(t.g);
        const int frame = t.g.frame_counter + 1;
        t.spawn(t.b.recruit, c.cell);
        std::vector<std::string> expected = steps(sidestep, "Recruit", c.cells);
        expected.push_back("Pass on Recruit's \"may\" ability 'Sidestep'");
        const std::vector<std::vector<std::string>> seen = t.play({expected.front()});
        ASSERT_EQ(1u, seen.size());
        EXPECT_EQ(expected, seen.front());
        EXPECT_EQ(t.b.at(c.cells.front()), t.b.recruit->zone);
        EXPECT_EQ((std::vector<std::string>{"Resolve Seer's ability 'Sidestep': Recruit was moved from " +
                                            std::string(c.cell) + " to " + c.cells.front()}),
                  t.moves.texts());
        // The steps and the pass do not report back: no resolution report.
        EXPECT_TRUE(t.reports.empty());
        t.g.undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(t.g));
    }
}

TEST(StepMoves, TheSpawnedPiecesControllerMayDeclineAndOnlySpawnsTrigger) {
    step_board t;
    t.spawn(t.b.lurker, "B2");
    t.offered();
    // The enemy spawned: the steps are Silver's, the pass Gold's; Silver,
    // the acting player, is asked.
    EXPECT_EQ("SSSSG", t.owners());
    t.play({"Resolve Seer's ability 'Sidestep': Move Lurker to [B1]"});
    EXPECT_EQ(t.b.at("B1"), t.b.lurker->zone);

    // Declined: the pass is announced and nothing else happens.
    step_board declined;
    declined.spawn(declined.b.recruit, "B2");
    declined.play({"Pass on Recruit's \"may\" ability 'Sidestep'"});
    EXPECT_EQ(declined.b.at("B2"), declined.b.recruit->zone);
    EXPECT_EQ((std::vector<std::string>{"Silver passed on Recruit's 'may' ability Sidestep"}),
              declined.moves.texts());
    EXPECT_TRUE(declined.reports.empty());

    // Put into play without spawning: no trigger.
    step_board brought;
    brought.g.move_piece(brought.b.recruit, brought.b.recruit->zone, brought.b.at("B2"), false, "");
    brought.g.commit_frame(nullptr);
    brought.offered();
    EXPECT_TRUE(brought.offered().empty());

    // The owner out of play: no trigger.
    step_board away;
    away.b.move(away.b.seer, "ZONE_SILVER_RESERVES");
    away.spawn(away.b.recruit, "B2");
    EXPECT_TRUE(away.offered().empty());

    // The spawned piece may not move: nothing is offered, not even the pass.
    step_board held;
    hook_keeper hooks;
    hooks.add(held.g.can_move_checks, HOOK_LAYER_RESTRICT, [](bool* out, game_state*, player*, piece*) {
        *out = false;
        return true;
    });
    held.spawn(held.b.recruit, "B2");
    const std::vector<std::vector<std::string>> held_seen = held.play({});
    EXPECT_TRUE(held_seen.empty());
    EXPECT_TRUE(held.offered().empty()) << held.offered().front();
    EXPECT_EQ(held.b.at("B2"), held.b.recruit->zone);
}

TEST(StepMoves, RiposteStepsItsOwnerOnlyAfterADisruptionThatMovedIt) {
    step_board t;
    const std::string before = dump_state(t.g);
    const int frame = t.g.frame_counter + 1;
    t.disrupt(t.b.seer, "B3");
    t.offered();
    std::vector<std::string> expected = steps(riposte_label, "Seer", {"C3", "B2", "B4", "A3"});
    expected.push_back("Pass on Seer's \"may\" ability 'Riposte'");
    const std::vector<std::vector<std::string>> seen = t.play({riposte_label + ": Move Seer to [A3]"});
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(expected, seen.front());
    EXPECT_EQ(t.b.at("A3"), t.b.seer->zone);
    // Riposte's own step is no disruption: nothing more is offered.
    EXPECT_TRUE(t.offered().empty());
    EXPECT_TRUE(t.reports.empty());
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));

    // A disruption that left the owner where it was, and one of another
    // piece: no trigger.
    step_board stayed;
    stayed.disrupt(stayed.b.seer, "C3");
    EXPECT_TRUE(stayed.offered().empty());
    step_board other;
    other.disrupt(other.b.squire, "B3");
    EXPECT_TRUE(other.offered().empty());
    // The owner may not move: nothing, not even the pass.
    step_board held;
    hook_keeper hooks;
    hooks.add(held.g.can_move_checks, HOOK_LAYER_RESTRICT, [](bool* out, game_state*, player*, piece*) {
        *out = false;
        return true;
    });
    held.disrupt(held.b.seer, "B3");
    held.play({});
    EXPECT_EQ(held.b.at("B3"), held.b.seer->zone);
}

}  // namespace

namespace {

// The full piece listing prints the keywords' own labels and the file's
// texts of the others.
TEST(StepListing, TheFixturePiecesListTheirSteps) {
    const program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const std::string& expected :
         {std::string("Stepper\n"), std::string("(0):Rush - "),
          std::string("Sidestep - A creature spawned while this piece is in play may step to a neighbouring cell.\n"
                      "Riposte - "),
          std::string("(0):Trample - Destroy up to two enemy creatures, then move the Seer one cell for each.\n"),
          std::string("Vault - When a phase begins, the Brute may be moved aside; then an ally in play is "
                      "sacrificed.\n")}) {
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
    }
}

}  // namespace
