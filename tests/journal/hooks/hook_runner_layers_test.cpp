// Every one of the game state's 54 hook lists is asked by exactly one runner,
// which visits exactly the layers of its rule, in increasing order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/action_regular_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_test_support.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/piece_destruction.h"
#include "support/runner_game.h"
#include "journal/hooks/value_hook_runners.h"
#include "journal/hooks/victory_point_award.h"
#include "support/test_abilities.h"

namespace {

// What one row of the table needs: a game with a silver creature facing a
// gold creature in C3, a regular attack of silver's there, and an activated
// ability.
struct layer_fixture : runner_game {
    // attacker is silver's creature in C3 and defender is gold's; rows pass them as the piece
    // being asked about.
    piece* attacker;
    piece* defender;
    // Filled in the constructor body with silver as the attacking player, C3 as the cell, the
    // attacker as its only attacking piece, and two attack dice.
    action_regular_attack attack;
    // Built from attacker in the initializer list, so it must stay declared after attacker for
    // attacker to be set first.
    test_activated_ability ability_of_attacker;
    // Holds the single spy that each row registers.
    hook_keeper hooks;
    // Receives the layer numbers the spy is called on, in call order; each row compares it with
    // its expected layers.
    std::vector<int> visited;

    // cell and creature come from the runner_game base, which is fully constructed before these
    // members are initialized.
    layer_fixture()
        : attacker(creature(&silver, "Raider", "C3")),
          defender(creature(&gold, "Warden", "C3")),
          ability_of_attacker(attacker, 0, 0) {
        attack.attacking_player = &silver;
        attack.cell = cell("C3");
        attack.attackers.push_back(attacker);
        attack.num_attack_dice = 2;
    }
};

// runner names the list for the failure message, spy_and_run registers the spy and calls the
// runner, and layers is the expected visit order.
struct layer_case {
    const char* runner;
    std::function<void(layer_fixture&)> spy_and_run;
    std::vector<int> layers;
};

// A row: spy on the list, then run its runner with the fixture's objects.
#define LAYER_CASE(list_member, layers, ...)                     \
    layer_case {                                                 \
        #list_member,                                            \
            [&](layer_fixture& f) {                              \
                game_state* g = &f.game;                         \
                (void)g;                                         \
                f.hooks.spy_on(f.game.list_member, f.visited);   \
                __VA_ARGS__;                                     \
            },                                                   \
            layers                                               \
    }

// Turns a row's layer numbers into the vector it is compared with; for example, L(0, 2) gives {0,
// 2}.
#define L(...) std::vector<int>{__VA_ARGS__}

TEST(HookRunnerLayers, EachListsRunnerVisitsExactlyItsLayers) {
    // Shared text given to the attack-dice and dice-damage runners.
    std::string text = "12B";
    // Empty list passed as both piece lists of the warband limit runners.
    piece_list none;
    // Output lists reused by the runners that fill one; the rows never read them, only the visited
    // layers.
    std::vector<int> ints;
    zone_list zones;
    piece_list pieces;
    std::vector<activated_ability*> activated;
    std::vector<triggered_ability*> triggered;
    std::vector<static_ability*> statics;
    // Each LAYER_CASE stringifies the list member for the row name, and its lambda captures the
    // locals above by reference, so they must outlive the table, which they do by being declared
    // first. Rows differ widely in their layers: power_modifiers is visited in 0 and 1,
    // can_use_ability_checks only in 2, and destruction_replacements only in 0. Some rows drive
    // their list through resolve_piece_disruption, resolve_piece_destruction or
    // award_victory_points instead of a run_ function.
    const std::vector<layer_case> cases = {
        LAYER_CASE(warband_mini_limit_modifiers, L(0, 1, 2, 3),
                   run_warband_mini_limit_modifiers(g->warband_mini_limit_modifiers, g, f.attacker, none, none)),
        LAYER_CASE(warband_total_limit_modifiers, L(0, 1, 2, 3),
                   run_warband_total_limit_modifiers(g->warband_total_limit_modifiers, g, f.attacker, none, none)),
        LAYER_CASE(power_modifiers, L(0, 1), run_power_modifiers(g->power_modifiers, g, f.attacker)),
        LAYER_CASE(defense_modifiers, L(0, 1), run_defense_modifiers(g->defense_modifiers, g, f.attacker)),
        LAYER_CASE(life_modifiers, L(0, 1), run_life_modifiers(g->life_modifiers, g, f.attacker)),
        LAYER_CASE(aspect_modifiers, L(0, 1), run_aspect_modifiers(g->aspect_modifiers, g, f.attacker, ints)),
        LAYER_CASE(lineage_modifiers, L(0, 1, 2, 3), run_lineage_modifiers(g->lineage_modifiers, g, f.attacker, ints)),
        LAYER_CASE(initiative_value_modifiers, L(0, 1),
                   run_initiative_value_modifiers(g->initiative_value_modifiers, g, &f.silver)),
        LAYER_CASE(initiative_roll_modifiers, L(0, 1),
                   run_initiative_roll_modifiers(g->initiative_roll_modifiers, g, &f.silver)),
        LAYER_CASE(piece_match_checks, L(0, 2),
                   run_piece_match_checks(g->piece_match_checks, g, f.attacker, f.defender)),
        LAYER_CASE(spawn_cost_modifiers, L(0, 1, 2, 3),
                   run_spawn_cost_modifiers(g->spawn_cost_modifiers, g, f.attacker, f.cell("A5"))),
        LAYER_CASE(can_spawn_checks, L(0, 2), run_can_spawn_checks(g->can_spawn_checks, g, f.attacker)),
        LAYER_CASE(gets_spawn_phase_checks, L(0, 1, 2),
                   run_gets_spawn_phase_checks(g->gets_spawn_phase_checks, g, &f.silver)),
        LAYER_CASE(spawn_for_destroyed_modifiers, L(0, 1, 2, 3),
                   run_spawn_for_destroyed_modifiers(g->spawn_for_destroyed_modifiers, g, f.attacker)),
        LAYER_CASE(spawn_zones_modifiers, L(0, 1, 3),
                   run_spawn_zones_modifiers(g->spawn_zones_modifiers, g, &f.silver, f.attacker, zones)),
        LAYER_CASE(spawn_cells_modifiers, L(0, 1, 2, 3),
                   run_spawn_cells_modifiers(g->spawn_cells_modifiers, g, &f.silver, f.attacker, zones)),
        LAYER_CASE(can_strike_in_cell_checks, L(0, 2),
                   run_can_strike_in_cell_checks(g->can_strike_in_cell_checks, g, f.cell("C3"), &f.silver)),
        LAYER_CASE(num_attack_dice_modifiers, L(0, 1),
                   run_num_attack_dice_modifiers(g->num_attack_dice_modifiers, g, &f.attack)),
        LAYER_CASE(attack_dice_modifiers, L(0, 1, 2, 3),
                   run_attack_dice_modifiers(g->attack_dice_modifiers, g, text, &f.attack)),
        LAYER_CASE(can_goto_next_phase_checks, L(0, 2),
                   run_can_goto_next_phase_checks(g->can_goto_next_phase_checks, g, &f.silver)),
        LAYER_CASE(legal_attackers_checks, L(0, 2),
                   run_legal_attackers_checks(g->legal_attackers_checks, g, f.attack.attackers, ATTACK_TYPE_REGULAR)),
        LAYER_CASE(can_assign_damage_checks, L(0, 2),
                   run_can_assign_damage_checks(g->can_assign_damage_checks, g, f.defender, 0)),
        LAYER_CASE(dice_damage_modifiers, L(0, 1, 2, 3),
                   run_dice_damage_modifiers(g->dice_damage_modifiers, g, 3, text, &f.attack)),
        LAYER_CASE(can_deathblow_checks, L(0, 2), run_can_deathblow_checks(g->can_deathblow_checks, g, f.defender)),
        LAYER_CASE(damage_targets_modifiers, L(0, 1, 2, 3),
                   run_damage_targets_modifiers(g->damage_targets_modifiers, g, f.cell("C3"), &f.gold, pieces)),
        LAYER_CASE(assigned_damage_modifiers, L(0, 1, 2, 3),
                   run_assigned_damage_modifiers(g->assigned_damage_modifiers, g, f.defender, 2, 0, nullptr)),
        LAYER_CASE(combat_damage_bonus_modifiers, L(0, 1, 2, 3),
                   run_combat_damage_bonus_modifiers(g->combat_damage_bonus_modifiers, g, 1, 0, nullptr)),
        LAYER_CASE(can_be_disrupted_checks, L(0, 2),
                   run_can_be_disrupted_checks(g->can_be_disrupted_checks, g, f.defender)),
        LAYER_CASE(piece_disrupted_hooks, L(0, 2),
                   resolve_piece_disruption(g->piece_disrupted_hooks, g, f.defender, f.cell("D4"))),
        LAYER_CASE(can_be_destroyed_checks, L(0, 2),
                   run_can_be_destroyed_checks(g->can_be_destroyed_checks, g, f.defender)),
        LAYER_CASE(destruction_replacements, L(0),
                   resolve_piece_destruction(g->destruction_replacements, g, f.defender, nullptr, &f.silver)),
        LAYER_CASE(disrupt_chooser_modifiers, L(0, 2),
                   run_disrupt_chooser_modifiers(g->disrupt_chooser_modifiers, g, f.defender)),
        LAYER_CASE(disrupt_cells_modifiers, L(0, 1, 2, 3),
                   run_disrupt_cells_modifiers(g->disrupt_cells_modifiers, g, &f.silver, f.defender, zones)),
        LAYER_CASE(can_use_ability_checks, L(2),
                   run_can_use_ability_checks(g->can_use_ability_checks, g, f.attacker, &f.ability_of_attacker)),
        LAYER_CASE(activated_abilities_modifiers, L(1, 3),
                   run_activated_abilities_modifiers(g->activated_abilities_modifiers, g, f.attacker, activated)),
        LAYER_CASE(triggered_abilities_modifiers, L(1, 3),
                   run_triggered_abilities_modifiers(g->triggered_abilities_modifiers, g, f.attacker, triggered)),
        LAYER_CASE(static_abilities_modifiers, L(1, 3),
                   run_static_abilities_modifiers(g->static_abilities_modifiers, g, f.attacker, statics)),
        LAYER_CASE(can_be_targeted_checks, L(0, 2),
                   run_can_be_targeted_checks(g->can_be_targeted_checks, g, f.defender, &f.ability_of_attacker)),
        LAYER_CASE(blade_assignees_modifiers, L(0, 1, 2, 3),
                   run_blade_assignees_modifiers(g->blade_assignees_modifiers, g, &f.attack, pieces)),
        LAYER_CASE(shield_assignees_modifiers, L(0, 1, 2, 3),
                   run_shield_assignees_modifiers(g->shield_assignees_modifiers, g, &f.attack, pieces)),
        LAYER_CASE(activation_cost_modifiers, L(0, 1, 2, 3),
                   run_activation_cost_modifiers(g->activation_cost_modifiers, g, &f.ability_of_attacker, 0)),
        LAYER_CASE(can_shift_checks, L(0, 2), run_can_shift_checks(g->can_shift_checks, g, &f.silver, f.attacker)),
        LAYER_CASE(can_move_checks, L(0, 2), run_can_move_checks(g->can_move_checks, g, &f.silver, f.attacker)),
        LAYER_CASE(can_shift_to_cell_checks, L(0, 2),
                   run_can_shift_to_cell_checks(g->can_shift_to_cell_checks, g, f.cell("C4"), f.attacker)),
        LAYER_CASE(can_enter_zone_checks, L(0, 2),
                   run_can_enter_zone_checks(g->can_enter_zone_checks, g, f.cell("C4"), f.attacker, &f.silver,
                                             false, false)),
        LAYER_CASE(can_enter_zone_group_checks, L(0, 2),
                   run_can_enter_zone_group_checks(g->can_enter_zone_group_checks, g, f.cell("C4"),
                                                   f.attack.attackers, &f.silver, false, 1)),
        LAYER_CASE(can_claim_checks, L(0), run_can_claim_checks(g->can_claim_checks, g, f.attacker)),
        LAYER_CASE(conquest_for_destroyed_modifiers, L(0, 1, 2, 3),
                   run_conquest_for_destroyed_modifiers(g->conquest_for_destroyed_modifiers, g, f.defender)),
        LAYER_CASE(scores_conquest_for_claiming_checks, L(0),
                   run_scores_conquest_for_claiming_checks(g->scores_conquest_for_claiming_checks, g, &f.silver)),
        LAYER_CASE(claim_conquest_bonus_modifiers, L(1),
                   run_claim_conquest_bonus_modifiers(g->claim_conquest_bonus_modifiers, g, f.cell("C3"),
                                                      f.attacker)),
        LAYER_CASE(cell_conquest_modifiers, L(0, 1),
                   run_cell_conquest_modifiers(g->cell_conquest_modifiers, g, f.cell("C3"), &f.silver)),
        LAYER_CASE(bonus_conquest_modifiers, L(1),
                   run_bonus_conquest_modifiers(g->bonus_conquest_modifiers, g, &f.silver)),
        LAYER_CASE(victory_point_award_modifiers, L(2),
                   award_victory_points(g->victory_point_award_modifiers, g, 1, &f.silver, nullptr)),
        LAYER_CASE(won_turn_victory_point_modifiers, L(0, 1, 2, 3),
                   run_won_turn_victory_point_modifiers(g->won_turn_victory_point_modifiers, g, &f.silver)),
    };
    // A row that is added or dropped without the count being updated fails here before any row
    // runs.
    ASSERT_EQ(54u, cases.size());
    for (const layer_case& c : cases) {
        // A fresh fixture for each row keeps one row's spy and visited layers out of the next.
        layer_fixture f;
        // Registers the row's spy and runs its runner once.
        c.spy_and_run(f);
        // Streaming the row name labels a failure with the list whose layers differ.
        EXPECT_EQ(c.layers, f.visited) << c.runner;
    }
}

}  // namespace
