// The search asks the rule hooks many times for every position: once warm,
// the permission and value runners, and the list runners that fill a list
// the caller keeps, allocate nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_test_support.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "support/runner_game.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/allocation_counter.h"
#include "support/test_abilities.h"

namespace {

TEST(HookRunnerAllocation, WarmRunnerCallsAllocateNothing) {
    // Without counting support the zero-allocation check cannot be made, so the test is skipped
    // rather than passed.
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    runner_game g;
    game_state* game = &g.game;
    g.set_phase(PHASE_ID_ACTION1_P1);
    piece* raider = g.creature(&g.silver, "Raider", "C3");
    piece* warden = g.creature(&g.gold, "Warden", "C3");
    // Pushed into the raider's list below, so the activated-abilities runner has an entry to
    // report.
    test_activated_ability ability(raider, 0, 1);
    raider->activated_abilities.push_back(&ability);
    raider->aspects = {ASPECT_VALOR};
    raider->lineages = {LINEAGE_KESSEL};
    action_attack attack;
    attack.num_attack_dice = 2;
    std::string faces = "12";

    // A hook in every layer of the lists asked below.
    hook_keeper hooks;
    std::vector<int> visited;
    // Reserved ahead so that the spies' appends during the counted pass fit in existing capacity
    // and are not counted against the runners.
    visited.reserve(4096);
    hooks.spy_on(game->power_modifiers, visited);
    hooks.spy_on(game->assigned_damage_modifiers, visited);
    hooks.spy_on(game->can_enter_zone_checks, visited);
    hooks.spy_on(game->can_shift_checks, visited);
    hooks.spy_on(game->disrupt_chooser_modifiers, visited);
    hooks.spy_on(game->activated_abilities_modifiers, visited);
    hooks.spy_on(game->disrupt_cells_modifiers, visited);

    // The output lists live outside the lambda, so the capacity they gain in the warm pass is
    // reused by the counted pass.
    std::vector<activated_ability*> abilities;
    std::vector<int> aspects;
    std::vector<int> lineages;
    zone_list cells;
    // Sums each runner's result so that the two passes can be compared as one number.
    auto ask_everything = [&]() {
        int sum = 0;
        sum += run_power_modifiers(game->power_modifiers, game, raider);
        sum += run_defense_modifiers(game->defense_modifiers, game, raider);
        sum += run_initiative_value_modifiers(game->initiative_value_modifiers, game, &g.silver);
        sum += run_activation_cost_modifiers(game->activation_cost_modifiers, game, &ability, 1);
        sum += run_cell_conquest_modifiers(game->cell_conquest_modifiers, game, g.cell("C3"), &g.gold);
        sum += run_num_attack_dice_modifiers(game->num_attack_dice_modifiers, game, &attack);
        sum += run_dice_damage_modifiers(game->dice_damage_modifiers, game, 2, faces, &attack);
        sum += run_assigned_damage_modifiers(game->assigned_damage_modifiers, game, warden, 2, 0, nullptr);
        sum += run_bonus_conquest_modifiers(game->bonus_conquest_modifiers, game, &g.gold);
        sum += run_can_shift_checks(game->can_shift_checks, game, &g.silver, raider);
        sum += run_can_claim_checks(game->can_claim_checks, game, warden);
        sum += run_can_deathblow_checks(game->can_deathblow_checks, game, warden);
        sum += run_can_strike_in_cell_checks(game->can_strike_in_cell_checks, game, g.cell("C3"), &g.silver);
        sum += run_piece_match_checks(game->piece_match_checks, game, raider, warden);
        sum += run_gets_spawn_phase_checks(game->gets_spawn_phase_checks, game, &g.gold);
        sum += run_can_enter_zone_checks(game->can_enter_zone_checks, game, g.cell("C3"), raider, &g.silver, false,
                                         false);
        // The comparison adds 1 when the chooser is silver and 0 otherwise.
        sum += run_disrupt_chooser_modifiers(game->disrupt_chooser_modifiers, game, warden) == &g.silver;
        run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, raider, abilities);
        run_aspect_modifiers(game->aspect_modifiers, game, raider, aspects);
        run_lineage_modifiers(game->lineage_modifiers, game, raider, lineages);
        run_disrupt_cells_modifiers(game->disrupt_cells_modifiers, game, &g.silver, warden, cells);
        // Adding the list sizes means that a runner which appended to the caller's list, instead
        // of refilling it, would make the second sum larger.
        return sum + static_cast<int>(abilities.size() + aspects.size() + lineages.size() + cells.size());
    };
    // The warm pass lets the runners and output lists reach the sizes they need before anything is
    // counted.
    int warm = ask_everything();

    // Only the second pass runs inside the counting window.
    start_counting_allocations();
    int again = ask_everything();
    long allocations = stop_counting_allocations();
    EXPECT_EQ(0, allocations);
    // Equal sums show that the counted pass returned the same answers as the warm one.
    EXPECT_EQ(warm, again);
}

}  // namespace
