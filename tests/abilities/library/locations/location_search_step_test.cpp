// A search step that brings the conquest modifier, the damage immunity and
// the three named locations into play, asks every rule they change and
// evaluates the position, then takes them out of play again: undone exactly
// and, once warm, without allocating.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "actions/action_regular_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "players/position_evaluation.h"
#include "support/allocation_counter.h"
#include "support/fixture_piece_game.h"
#include "support/state_dump.h"

namespace location_search_step {

// The first text lists Silver's pieces and the second Gold's; a "% ZONE_..." suffix places a piece
// on the board, while the five unplaced pieces start outside play until step() moves them in.
struct location_step_game {
    fixture_piece_game f{std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces",
                         "Conquest Blight\nStone Ward\nSpire of Restless Cinders\nHollow Gate Arch\nMistlock Sanctum\n"
                         "Iron Ward % ZONE_C2\n",
                         "Cairn Stone % ZONE_C3\nRule Grub % ZONE_D4\n"};
    game_state* g = f.game.get();
    piece* blight = f.find("Conquest Blight");
    piece* stone = f.find("Stone Ward");
    piece* spire = f.find("Spire of Restless Cinders");
    piece* arch = f.find("Hollow Gate Arch");
    piece* sanctum = f.find("Mistlock Sanctum");
    piece* iron = f.find("Iron Ward");
    // An attack by Silver with Iron Ward as the attacker, set up once here and reused by every
    // step for the damage queries.
    action_regular_attack battle;
    // Each starting value differs from what the test expects after a step, so a query that was
    // never run or never written shows up as a failure.
    struct answers {
        int conquest = -1;
        bool stone_damaged = true;
        bool sanctum_enters = false;
        bool silver_spawns = false;
        int assigned = 0;
        int bonus = 0;
        int evaluation = 0;
    } seen;

    // The constructor commits a base frame and sets the search depth to 1, so the increment at the
    // start of each step reaches 2, the depth the pools are initialised for.
    location_step_game() {
        battle.init(g->silver_player, g->silver_player, f.at("C3"), f.at("C3"), 3, {iron}, {});
        g->first_player = g->silver_player;
        g->second_player = g->gold_player;
        g->initiative_rolls[0] = 1;
        g->initiative_rolls[1] = 4;
        g->commit_frame(nullptr);
        g->init_depth_pools(2);
        g->search_depth = 1;
        g->silver_player->is_searching = true;
    }

    // A step runs as one nested search ply: it commits a frame and keeps its number, changes the
    // position, records every answer, then undoes back to that frame, so each call leaves the game
    // as it found it.
    void step() {
        ++g->search_depth;
        const int first = g->commit_frame(nullptr);
        g->move_piece(blight, blight->zone, f.at("A1"), false, "Step");
        g->move_piece(stone, stone->zone, f.at("B3"), false, "Step");
        g->move_piece(spire, spire->zone, f.at("B3"), false, "Step");
        g->move_piece(arch, arch->zone, f.at("C2"), false, "Step");
        const int blade = DAMAGE_TYPE_BLADE | DAMAGE_TYPE_CREATURE;
        // The entry check is asked while the other four locations are already in play and before
        // the Sanctum moves.
        seen.sanctum_enters =
            run_can_enter_zone_checks(g->can_enter_zone_checks, g, f.at("C3"), sanctum, g->silver_player, false, true);
        g->move_piece(sanctum, sanctum->zone, f.at("C3"), true, "Step");

        // The answers are read while all five pieces are in play, so each one reflects what those
        // pieces change.
        seen.conquest = run_cell_conquest_modifiers(g->cell_conquest_modifiers, g, f.at("C3"), g->gold_player);
        seen.stone_damaged =
            run_can_assign_damage_checks(g->can_assign_damage_checks, g, stone, DAMAGE_TYPE_REGULAR_ATTACK);
        seen.silver_spawns = run_gets_spawn_phase_checks(g->gets_spawn_phase_checks, g, g->silver_player);
        // The battle is set as current only around the two damage queries and the evaluation, and
        // cleared again before the pieces leave play.
        g->current_battle = &battle;
        seen.assigned = run_assigned_damage_modifiers(g->assigned_damage_modifiers, g, stone, 2,
                                                      DAMAGE_TYPE_SPECIAL_ATTACK | blade, &battle);
        seen.bonus = run_combat_damage_bonus_modifiers(g->combat_damage_bonus_modifiers, g, 2, blade,
                                                       iron->static_abilities.at(0));
        seen.evaluation = evaluate_position(*g, *g->silver_player);
        g->current_battle = nullptr;

        // Leaving play is journalled like entering, so the undo below takes back the trip to the
        // graveyard as well as the moves in.
        for (piece* p : {blight, stone, spire, arch, sanctum})
            g->move_piece(p, p->zone, g->silver_player->graveyard, false, "Step");
        // The graveyard moves are committed as a frame of their own before the undo to the step's
        // first frame reverses them.
        g->commit_frame(nullptr);
        g->undo_to_frame(first);
        // Temporaries are released only after the undo, once nothing restored by it refers to
        // them.
        g->release_temporaries();
        --g->search_depth;
    }
};

TEST(LocationSearchStep, TheRulesActInTheStepWhichIsUndoneExactlyAndAllocatesNothingOnceWarm) {
    location_step_game s;
    ASSERT_TRUE(s.f.ready) << s.f.message;
    // Dumped before the first step, so it serves as the reference for the first step and again
    // after the fifty that follow.
    const std::string before = dump_state(*s.g);
    s.step();
    EXPECT_EQ(before, dump_state(*s.g));
    EXPECT_EQ(0, s.seen.conquest);
    EXPECT_FALSE(s.seen.stone_damaged);
    EXPECT_TRUE(s.seen.sanctum_enters);
    // Silver's Stone Ward stands with the Spire in B3.
    EXPECT_TRUE(s.seen.silver_spawns);
    EXPECT_EQ(4, s.seen.assigned);
    EXPECT_EQ(4, s.seen.bonus);

    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // Thirty unmeasured steps let pools and journal storage grow to their steady size before
    // allocations are counted.
    for (int i = 0; i < 30; ++i) s.step();
    start_counting_allocations();
    for (int i = 0; i < 20; ++i) s.step();
    // Twenty warm steps must make no allocation at all, and the state must still match the dump
    // taken before the first step.
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(*s.g));
}

}  // namespace location_search_step
