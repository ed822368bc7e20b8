// Whole games under rules whose amounts and cell values sit at the int limits
// or far below zero, between computer players and between random choosers
// with shipped warbands: every sum of spawn, conquest and victory points,
// every cost, every zone score and every search score stays defined (the
// sanitizer build stops at the first overflow), every offer stays bounded,
// and the game reaches its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "actions/action_activate_x_cost_ability.h"
#include "foundation/count_limits.h"
#include "foundation/eval_config.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/zone.h"
#include "players/player.h"
#include "support/game_with_copies.h"
#include "support/log_capture.h"
#include "support/random_chooser.h"
#include "support/saved_rules.h"
#include "support/shipped_game.h"
#include "support/zeroed_eval_tables.h"

namespace {

struct extreme_rules {
    const char* name;
    int amounts;        // spawn, conquest and victory amounts
    int silver_cells;   // every cell's conquest value for Silver
    int gold_cells;     // and for Gold; every cell scores for both
    int victory_needed;
};

void apply(const extreme_rules& rules)
{
    spawn_for_destroyed_piece = rules.amounts;
    spawn_at_start_of_spawn_phase = rules.amounts;
    conquest_for_destroyed_piece = rules.amounts;
    victory_for_won_turn = rules.amounts;
    victory_needed_to_win = rules.victory_needed;
    for (cell_rule& cell : cell_rules) {
        cell.conquest_value[0] = rules.silver_cells;
        cell.conquest_value[1] = rules.gold_cells;
        cell.scoring_cell[0] = cell.scoring_cell[1] = true;
    }
}

TEST(ExtremeRulesGame, AmountsAndCellValuesAtTheIntLimitsPlayToADefinedEnd)
{
    // With every cell at one limit for both sides only destroyed pieces can
    // break the tie of a turn; with the sides at opposite limits Silver wins
    // the first turn and the game. Minimax and the hybrid play every
    // set against themselves; Monte Carlo, whose playouts run to the end of
    // the game, plays the short one, on a worker thread.
    const extreme_rules rule_sets[] = {
        {"everything at the maximum", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {"everything at the minimum", INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {"the sides at opposite limits", INT_MAX, INT_MAX, INT_MIN, 6},
    };
    for (const extreme_rules& rules : rule_sets) {
        const bool short_game = rules.gold_cells != rules.silver_cells;
        for (int algorithm : {1, 2, 3}) {
            if (algorithm == 2 && !short_game)
                continue;
            const int threads = algorithm == 2 ? 1 : 0;
            saved_rules saved;
            zeroed_eval_tables scores;
            log_capture log;
            apply(rules);
            game_with_copies played(5, threads, [&](game_state& game, int game_threads, std::string& message) {
                return game.setup_game(algorithm, algorithm, 1, 2, 2, 1, 4, 4, false, game_threads, message);
            });
            generate_zone_scores(played.game->cells);
            played.game->run_game();

            game_with_copies::outcome result;
            played.record(result);
            EXPECT_TRUE(result.over) << rules.name << " " << algorithm;
            if (short_game) {
                EXPECT_EQ(INT_MAX, result.silver_points) << rules.name << " " << algorithm;
            }
            EXPECT_GE(result.gold_points, 0) << rules.name << " " << algorithm;
        }
    }
}

// Picks at random, and notes the longest offer it saw and the highest X of
// a variable spawn cost among them.
struct watching_chooser {
    random_chooser random;
    std::size_t longest_offer = 0;
    int highest_x = 0;

    explicit watching_chooser(std::uint32_t seed) : random(seed) {}

    void install(game_state& game, const player* side)
    {
        const int slot = side->is_silver ? 0 : 1;
        game.choosers.callbacks[slot] = &watching_chooser::choose;
        game.choosers.contexts[slot] = this;
    }

    static action* choose(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                          void* context)
    {
        watching_chooser* self = static_cast<watching_chooser*>(context);
        self->longest_offer = std::max(self->longest_offer, actions.size());
        for (action* a : actions) {
            if (const auto* x_cost = dynamic_cast<const action_activate_x_cost_ability*>(a))
                self->highest_x = std::max(self->highest_x, x_cost->x);
        }
        return random_chooser::choose(game, actions, counterparts, &self->random);
    }
};

TEST(ExtremeRulesShippedGame, AwardsCostsAndVariableSpawnOffersStayDefinedAndBounded)
{
    // Shipped warbands whose abilities add to the rules' amounts: bonus
    // conquest on the conquest count (Quillmoot), variable spawn costs and
    // bonus spawn points (Quillmoot's Hall, the Tallow Exchange), combat
    // damage and dice (the Brazen Host). Random choosers play every step the
    // program would offer, so each sum is made in the sanitizer build at
    // little cost; with points by the billion the variable costs are still
    // offered only up to the highest X that can matter.
    const int far_below = -1000000000;
    const struct {
        const char* name;
        const char* silver;
        const char* gold;
        int spawn_destroyed;
        int spawn_start;
        int conquest_destroyed;
        int victory_won;
        int cells;  // the value of each scoring cell, for both sides
        std::uint32_t seed;
    } rows[] = {
        {"conquest for a destroyed piece at the maximum", "warbands/driftwardens.txt", "warbands/quillmoot.txt", 2,
         0, INT_MAX, 1, 1, 5},
        {"spawn points at the maximum", "warbands/quillmoot.txt", "warbands/fenwitch_circle.txt", 2, INT_MAX, 1, 1,
         1, 16},
        {"every amount at the maximum", "warbands/tallow_exchange.txt", "warbands/tallow_exchange.txt", INT_MAX,
         INT_MAX, INT_MAX, INT_MAX, INT_MAX, 3},
        {"every award at the minimum", "warbands/tallow_exchange.txt", "warbands/quillmoot.txt", INT_MIN, 0,
         INT_MIN, INT_MIN, INT_MIN, 4},
        {"awards far below zero", "warbands/brazen_host.txt", "warbands/tallow_exchange.txt", far_below, 0,
         far_below, 1, far_below, 6},
    };
    for (const auto& row : rows) {
        shipped_game_settings settings;
        settings.seed = static_cast<int>(row.seed);
        settings.silver_warband = row.silver;
        settings.gold_warband = row.gold;
        watching_chooser silver(row.seed), gold(row.seed + 1);
        const shipped_game_result result = play_shipped_game(settings, [&](game_state& game) {
            spawn_for_destroyed_piece = row.spawn_destroyed;
            spawn_at_start_of_spawn_phase = row.spawn_start;
            conquest_for_destroyed_piece = row.conquest_destroyed;
            victory_for_won_turn = row.victory_won;
            for (zone* cell : game.cells) {
                for (int side = 0; side < 2; ++side) {
                    if (cell->scoring_cell[side])
                        cell->conquest_value[side] = row.cells;
                }
            }
            silver.install(game, game.silver_player);
            gold.install(game, game.gold_player);
        });
        EXPECT_TRUE(result.over) << row.name;
        EXPECT_GE(result.victory_points[0], 0) << row.name;
        EXPECT_GE(result.victory_points[1], 0) << row.name;
        EXPECT_LE(std::max(silver.highest_x, gold.highest_x), most_offered_choices) << row.name;
        // Every offer is a list a person can read through.
        EXPECT_LT(std::max(silver.longest_offer, gold.longest_offer), 4u * most_offered_choices) << row.name;
        if (row.spawn_start == INT_MAX) {
            EXPECT_GT(std::max(silver.highest_x, gold.highest_x), 1) << row.name;
        }
    }
}

}  // namespace

