// Whole games between computer players under rules whose amounts and cell
// values sit at the int limits: every sum of spawn, conquest and victory
// points, every zone score and every search score stays defined (the
// sanitizer build stops at the first overflow), and the game reaches its end.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "foundation/eval_config.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "support/game_with_copies.h"
#include "support/log_capture.h"
#include "support/zeroed_eval_tables.h"

namespace {

// Keeps the program-wide rules values and puts them back when it goes.
class saved_rules {
public:
    saved_rules()
        : spawn_destroyed_(spawn_for_destroyed_piece), spawn_start_(spawn_at_start_of_spawn_phase),
          conquest_destroyed_(conquest_for_destroyed_piece), victory_won_(victory_for_won_turn),
          victory_needed_(victory_needed_to_win)
    {
        for (int i = 0; i < cell_rule_count; ++i)
            cells_[i] = cell_rules[i];
    }
    ~saved_rules()
    {
        spawn_for_destroyed_piece = spawn_destroyed_;
        spawn_at_start_of_spawn_phase = spawn_start_;
        conquest_for_destroyed_piece = conquest_destroyed_;
        victory_for_won_turn = victory_won_;
        victory_needed_to_win = victory_needed_;
        for (int i = 0; i < cell_rule_count; ++i)
            cell_rules[i] = cells_[i];
    }
    saved_rules(const saved_rules&) = delete;
    saved_rules& operator=(const saved_rules&) = delete;

private:
    int spawn_destroyed_;
    int spawn_start_;
    int conquest_destroyed_;
    int victory_won_;
    int victory_needed_;
    cell_rule cells_[cell_rule_count];
};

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

}  // namespace
