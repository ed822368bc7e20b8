/*
 * Checks the permission runners, each of which takes a hook list plus the rule's arguments and
 * returns a yes/no answer (or, for the disruption chooser, a player). The first tests run every
 * list empty to pin down the default rules. Later tests place hooks by layer through hook_keeper
 * to show the roles the layers play here: a layer-0 answer replaces the default, layer 1 writes
 * outright, and layer 2 can only veto. All hooks of one call share a single answer slot, so what
 * one hook writes can be picked up by a later hook that answers without writing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_test_support.h"
#include "journal/hooks/permission_hook_runners.h"
#include "support/runner_game.h"

namespace {

// Each test gets a fresh runner_game with its silver and gold players. The keeper owns every hook
// callable, so the addresses the lists hold stay valid until the test ends.
struct permission_runners : ::testing::Test {
    runner_game g;
    game_state* game = &g.game;
    hook_keeper hooks;
};

// Hooks that answer, or stay silent after writing.
auto answers(bool value) {
    // The return value is the hook's answer and the write is its value. The trailing auto&&...
    // lets one lambda fit any check whose first parameter is the bool slot.
    return [value](bool* out, auto&&...) {
        *out = value;
        return true;
    };
}
// Writes the slot but returns false, so the runner does not treat it as an answer.
auto writes_silently(bool value) {
    return [value](bool* out, auto&&...) {
        *out = value;
        return false;
    };
}
// Answers without writing, so the result is whatever the shared slot already held.
auto answers_blank() {
    return [](bool*, auto&&...) { return true; };
}

// Most of these pieces are unengaged. Raider and Warden share C3, so raider counts as engaged, and
// the twins share a name on different cells.
TEST_F(permission_runners, WithEveryListEmptyFollowTheDefaultRules) {
    piece* raider = g.creature(&g.silver, "Raider", "C3");
    piece* lone = g.creature(&g.silver, "Scout", "B2");
    piece* tower = g.location(&g.silver, "Tower", "B4");
    piece* twin_a = g.creature(&g.gold, "Twin", "D2");
    piece* twin_b = g.creature(&g.gold, "Twin", "D4");
    piece* warden = g.creature(&g.gold, "Warden", "C3");
    // The rename happens before the table is built, and the twins are still expected to match.
    twin_b->set_name("Twin (B)");

    struct yes_no {
        const char* what;
        bool answer;
        bool expected;
    };
    // Every runner is called while the vector is being built, so all answers come from this one
    // board state. The loop below only compares them.
    const std::vector<yes_no> cases = {
        {"legal attackers", run_legal_attackers_checks(game->legal_attackers_checks, game, {raider}, 1), true},
        {"shift to cell", run_can_shift_to_cell_checks(game->can_shift_to_cell_checks, game, g.cell("C4"), lone),
         true},
        {"next phase", run_can_goto_next_phase_checks(game->can_goto_next_phase_checks, game, &g.silver), true},
        {"destroy", run_can_be_destroyed_checks(game->can_be_destroyed_checks, game, raider), true},
        {"disrupt", run_can_be_disrupted_checks(game->can_be_disrupted_checks, game, raider), true},
        {"target", run_can_be_targeted_checks(game->can_be_targeted_checks, game, raider, nullptr), true},
        {"move", run_can_move_checks(game->can_move_checks, game, &g.silver, raider), true},
        {"spawn", run_can_spawn_checks(game->can_spawn_checks, game, raider), true},
        {"use ability", run_can_use_ability_checks(game->can_use_ability_checks, game, raider, nullptr), true},
        {"score for claiming",
         run_scores_conquest_for_claiming_checks(game->scores_conquest_for_claiming_checks, game, &g.silver), true},
        {"damage to a creature", run_can_assign_damage_checks(game->can_assign_damage_checks, game, raider, 0), true},
        {"damage to a location", run_can_assign_damage_checks(game->can_assign_damage_checks, game, tower, 0),
         false},
        {"claim when unengaged", run_can_claim_checks(game->can_claim_checks, game, lone), true},
        {"claim when engaged", run_can_claim_checks(game->can_claim_checks, game, raider), false},
        {"a location never claims", run_can_claim_checks(game->can_claim_checks, game, tower), false},
        {"shift when unengaged", run_can_shift_checks(game->can_shift_checks, game, &g.silver, lone), true},
        {"shift when engaged", run_can_shift_checks(game->can_shift_checks, game, &g.silver, raider), false},
        {"strike where both sides stand",
         run_can_strike_in_cell_checks(game->can_strike_in_cell_checks, game, g.cell("C3"), &g.silver), true},
        {"strike where only the player stands",
         run_can_strike_in_cell_checks(game->can_strike_in_cell_checks, game, g.cell("B2"), &g.silver), false},
        {"strike where the player has nobody",
         run_can_strike_in_cell_checks(game->can_strike_in_cell_checks, game, g.cell("D2"), &g.silver), false},
        {"strike off the board",
         run_can_strike_in_cell_checks(game->can_strike_in_cell_checks, game, game->silver_reserves, &g.silver),
         false},
        {"two pieces of one name match",
         run_piece_match_checks(game->piece_match_checks, game, twin_a, twin_b), true},
        {"a piece never matches itself", run_piece_match_checks(game->piece_match_checks, game, twin_a, twin_a),
         false},
        {"different names do not match", run_piece_match_checks(game->piece_match_checks, game, twin_a, warden),
         false},
    };
    // Streaming the label names the failing case, since a plain EXPECT would only show two bools.
    for (const yes_no& c : cases) EXPECT_EQ(c.expected, c.answer) << c.what;
    // With the chooser list empty, the default chooser for gold's Warden is silver.
    EXPECT_EQ(&g.silver, run_disrupt_chooser_modifiers(game->disrupt_chooser_modifiers, game, warden));
}

// p belongs to gold, the second player. It may deathblow only in the first player's two action
// phases.
TEST_F(permission_runners, DeathblowsBelongToTheSecondPlayerInTheFirstPlayersActionPhases) {
    piece* p = g.creature(&g.gold, "Warden", "C3");
    game->first_player = &g.silver;
    game->second_player = &g.gold;
    const std::vector<std::pair<int, bool>> phases = {
        {PHASE_ID_INITIATIVE, false},  {PHASE_ID_SPAWN_P1, false},   {PHASE_ID_ACTION1_P1, true},
        {PHASE_ID_ACTION2_P1, true},   {PHASE_ID_ACTION1_P2, false}, {PHASE_ID_ACTION2_P2, false},
        {PHASE_ID_CONQUEST, false},
    };
    for (const auto& phase : phases) {
        g.set_phase(phase.first);
        EXPECT_EQ(phase.second, run_can_deathblow_checks(game->can_deathblow_checks, game, p)) << phase.first;
    }
    // Making silver the second player as well takes the deathblow from gold's piece, even in a
    // phase that allowed it above.
    g.set_phase(PHASE_ID_ACTION1_P1);
    game->second_player = &g.silver;
    EXPECT_FALSE(run_can_deathblow_checks(game->can_deathblow_checks, game, p));
}

TEST_F(permission_runners, LayerZeroAnswersReplaceTheDefaultAndLayerTwoOnlyVetoes) {
    // By default a location may neither shift nor claim, so any true here must come from the
    // hooks.
    piece* tower = g.location(&g.silver, "Tower", "B4");
    // Replacing: a location may shift and claim when a layer-0 hook says so.
    hooks.add(game->can_shift_checks, 0, answers(true));
    hooks.add(game->can_claim_checks, 0, answers(true));
    EXPECT_TRUE(run_can_shift_checks(game->can_shift_checks, game, &g.silver, tower));
    EXPECT_TRUE(run_can_claim_checks(game->can_claim_checks, game, tower));

    // Two layer-0 answers are ANDed.
    hooks.add(game->can_move_checks, 0, answers(true));
    hooks.add(game->can_move_checks, 0, answers(false));
    EXPECT_FALSE(run_can_move_checks(game->can_move_checks, game, &g.silver, tower));
    // A layer-2 true never turns false into true.
    hooks.add(game->can_move_checks, 2, answers(true));
    EXPECT_FALSE(run_can_move_checks(game->can_move_checks, game, &g.silver, tower));

    // A layer-0 match of different names stands unless layer 2 vetoes.
    piece* other = g.creature(&g.gold, "Other", "D4");
    // Different names do not match by default, so this true comes only from the layer-0 answer.
    hooks.add(game->piece_match_checks, 0, answers(true));
    EXPECT_TRUE(run_piece_match_checks(game->piece_match_checks, game, tower, other));
    hooks.add(game->piece_match_checks, 2, answers(false));
    EXPECT_FALSE(run_piece_match_checks(game->piece_match_checks, game, tower, other));
}

TEST_F(permission_runners, TheAnswerSlotIsSharedAndNeverReset) {
    piece* p = g.creature(&g.silver, "Raider", "C3");
    // A silent hook's write is repeated by a later blank answer.
    hooks.add(game->can_spawn_checks, 0, writes_silently(false));
    hooks.add(game->can_spawn_checks, 2, answers_blank());
    EXPECT_FALSE(run_can_spawn_checks(game->can_spawn_checks, game, p));
    // The silent write alone changes nothing.
    game->can_spawn_checks.layers[2].clear();
    EXPECT_TRUE(run_can_spawn_checks(game->can_spawn_checks, game, p));
    // A first blank answer repeats the starting true.
    hooks.add(game->can_be_targeted_checks, 0, answers_blank());
    EXPECT_TRUE(run_can_be_targeted_checks(game->can_be_targeted_checks, game, p, nullptr));
}

TEST_F(permission_runners, StackingLimitsCreaturesPerPlayerAndLocationsOverall) {
    // Four silver creatures fill C3 for silver. Three gold creatures and gold's Keep stand in C4.
    for (int i = 0; i < 4; ++i) g.creature(&g.silver, "Soldier", "C3");
    for (int i = 0; i < 3; ++i) g.creature(&g.gold, "Guard", "C4");
    g.location(&g.gold, "Keep", "C4");
    piece* newcomer = g.creature(&g.silver, "Recruit", "SILVER_RESERVES");
    piece* gold_newcomer = g.creature(&g.gold, "Recruit", "GOLD_RESERVES");
    piece* new_location = g.location(&g.silver, "Shrine", "SILVER_RESERVES");
    // In the order it passes them to the runner: the cell, the piece, the player, whether stacking
    // is ignored, and whether the piece is spawning.
    auto can_enter = [this](zone* z, piece* p, player* pl, bool ignore, bool spawning) {
        return run_can_enter_zone_checks(game->can_enter_zone_checks, game, z, p, pl, ignore, spawning);
    };
    // Creatures are counted per player, so C3 is full for silver but still open to gold.
    EXPECT_FALSE(can_enter(g.cell("C3"), newcomer, &g.silver, false, false));  // a fifth creature
    EXPECT_TRUE(can_enter(g.cell("C3"), gold_newcomer, &g.gold, false, false));  // the other side's count
    EXPECT_TRUE(can_enter(g.cell("C4"), newcomer, &g.silver, false, false));   // gold's creatures don't count
    // C4 already holds gold's Keep, and a second location is refused whoever owns it.
    EXPECT_FALSE(can_enter(g.cell("C4"), new_location, &g.silver, false, false));  // a second location
    EXPECT_TRUE(can_enter(g.cell("C3"), new_location, &g.silver, false, false));

    // Allowed outright, without asking the vetoes: off the board, with
    // stacking ignored, a creature spawning into its owner's portal.
    std::vector<int> vetoes_asked;
    // The veto records each call, so the test can tell which entries skip the layer-2 hooks.
    hooks.add(game->can_enter_zone_checks, 2, [&vetoes_asked](bool* out, auto&&...) {
        vetoes_asked.push_back(1);
        *out = false;
        return true;
    });
    // A5 is silver's portal. Filling it with four creatures shows that the spawning exemption
    // skips the stacking limit as well as the veto.
    for (int i = 0; i < 4; ++i) g.creature(&g.silver, "Soldier", "A5");
    EXPECT_TRUE(can_enter(game->silver_graveyard, newcomer, &g.silver, false, false));
    EXPECT_TRUE(can_enter(g.cell("C3"), newcomer, &g.silver, true, false));
    EXPECT_TRUE(can_enter(g.cell("A5"), newcomer, &g.silver, false, true));
    EXPECT_TRUE(vetoes_asked.empty());
    // Elsewhere the veto is asked.
    EXPECT_FALSE(can_enter(g.cell("B3"), newcomer, &g.silver, false, true));
    EXPECT_EQ(1u, vetoes_asked.size());
    // A layer-0 answer overrides the limits, and the veto is asked after it.
    hooks.add(game->can_enter_zone_checks, 0, answers(true));
    game->can_enter_zone_checks.layers[2].clear();
    EXPECT_TRUE(can_enter(g.cell("C3"), newcomer, &g.silver, false, false));
}

TEST_F(permission_runners, GroupsFitOnlyUnderTheLimitLessThePlayersPiecesAndTheExtra) {
    // Gold's Guard does not count toward silver's limit. Only silver's three soldiers do.
    for (int i = 0; i < 3; ++i) g.creature(&g.silver, "Soldier", "C3");
    g.creature(&g.gold, "Guard", "C3");
    piece* a = g.creature(&g.silver, "A", "SILVER_RESERVES");
    piece* b = g.creature(&g.silver, "B", "SILVER_RESERVES");
    // The group fits unless its size exceeds the limit of 4, less silver's pieces in C3, less
    // extra. Ignoring stacking skips that sum.
    auto group_enters = [this](const piece_list& group, bool ignore, int extra) {
        return run_can_enter_zone_group_checks(game->can_enter_zone_group_checks, game, g.cell("C3"), group,
                                               &g.silver, ignore, extra);
    };
    EXPECT_FALSE(group_enters({a, b}, false, 1));  // 2 > 4 - 3 - 1
    EXPECT_FALSE(group_enters({a}, false, 1));     // 1 > 0
    EXPECT_TRUE(group_enters({a}, false, 0));      // 1 > 1 is false
    EXPECT_TRUE(group_enters({a, b}, true, 1));
    // Four creatures and a tower make five silver pieces, so the location counts here. That gives
    // 4 - 5 - 0 = -1, and even an empty group exceeds it.
    g.creature(&g.silver, "Soldier", "C3");
    g.location(&g.silver, "Tower", "C3");
    EXPECT_FALSE(group_enters({}, false, 0));      // five pieces already: 0 > -1

    // The vetoes are asked even with stacking ignored; each hook gets its
    // own copy of the group.
    hooks.add(game->can_enter_zone_group_checks, 2, [](bool* out, game_state*, zone*, piece_list group, player*,
                                                       bool, int) {
        *out = group.size() < 2;
        group.clear();
        return true;
    });
    piece_list pair{a, b};
    // Stacking is ignored, yet the veto still runs and refuses a group of two.
    EXPECT_FALSE(group_enters(pair, true, 1));
    EXPECT_EQ(2u, pair.size());
}

TEST_F(permission_runners, AnInitiativeRollOfOneTakesTheSpawnPhaseFromBothSides) {
    // A roll of 1 on either side denies the spawn phase to both players, whatever the other side
    // rolled.
    game->initiative_rolls[0] = 1;
    game->initiative_rolls[1] = 5;
    EXPECT_FALSE(run_gets_spawn_phase_checks(game->gets_spawn_phase_checks, game, &g.silver));
    EXPECT_FALSE(run_gets_spawn_phase_checks(game->gets_spawn_phase_checks, game, &g.gold));
    // With rolls of 2 and 5, neither side rolled 1, so gold gets its spawn phase.
    game->initiative_rolls[0] = 2;
    EXPECT_TRUE(run_gets_spawn_phase_checks(game->gets_spawn_phase_checks, game, &g.gold));

    // The rolls are read through their runner.
    hooks.add(game->initiative_roll_modifiers, 1, [](int* v, game_state*, player* p) {
        if (!p->is_silver) *v = 1;
        return false;
    });
    EXPECT_FALSE(run_gets_spawn_phase_checks(game->gets_spawn_phase_checks, game, &g.silver));
    // Layer 1 writes the result outright, answer or not; layer 2 vetoes.
    hooks.add(game->gets_spawn_phase_checks, 1, writes_silently(true));
    EXPECT_TRUE(run_gets_spawn_phase_checks(game->gets_spawn_phase_checks, game, &g.silver));
    hooks.add(game->gets_spawn_phase_checks, 2, answers(false));
    EXPECT_FALSE(run_gets_spawn_phase_checks(game->gets_spawn_phase_checks, game, &g.silver));
}

TEST_F(permission_runners, TheDisruptionChooserFollowsTheLastWriterAndNeverComesBackEmpty) {
    piece* warden = g.creature(&g.gold, "Warden", "C3");
    // Builds a hook that writes who into the chooser slot and returns answer.
    auto choose = [](player* who, bool answer) {
        return [who, answer](player** out, game_state*, piece*) {
            *out = who;
            return answer;
        };
    };
    // A silent layer-0 write is replaced by the default.
    hooks.add(game->disrupt_chooser_modifiers, 0, choose(&g.gold, false));
    EXPECT_EQ(&g.silver, run_disrupt_chooser_modifiers(game->disrupt_chooser_modifiers, game, warden));
    // With an answer, the last layer-0 writer wins.
    hooks.add(game->disrupt_chooser_modifiers, 0, choose(&g.silver, true));
    hooks.add(game->disrupt_chooser_modifiers, 0, choose(&g.gold, false));
    EXPECT_EQ(&g.gold, run_disrupt_chooser_modifiers(game->disrupt_chooser_modifiers, game, warden));
    // A hook that leaves no chooser gives the default one.
    hooks.add(game->disrupt_chooser_modifiers, 0, choose(nullptr, true));
    EXPECT_EQ(&g.silver, run_disrupt_chooser_modifiers(game->disrupt_chooser_modifiers, game, warden));
    // Layer 2 may overwrite the chooser, whatever it returns ...
    hooks.add(game->disrupt_chooser_modifiers, 2, choose(&g.gold, false));
    EXPECT_EQ(&g.gold, run_disrupt_chooser_modifiers(game->disrupt_chooser_modifiers, game, warden));
    // ... but not empty it.
    hooks.add(game->disrupt_chooser_modifiers, 2, choose(nullptr, true));
    EXPECT_EQ(&g.silver, run_disrupt_chooser_modifiers(game->disrupt_chooser_modifiers, game, warden));
}

}  // namespace
