// The scoring and spawn paths of one position of shipped pieces, walked
// step by step under rules whose amounts and cell values sit at the int
// limits or far below zero: a destroyed piece's awards, the conquest count
// with a bonus-conquest ability on top, the turn's spawn points, the won
// turn's victory points, the position's evaluation and the variable spawn
// costs offered for the points held. The sanitizer build stops at the first
// overflow; the results saturate at the ends of the int range.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "actions/action.h"
#include "actions/action_activate_x_cost_ability.h"
#include "foundation/count_limits.h"
#include "foundation/eval_config.h"
#include "foundation/rules_config.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/piece_destruction.h"
#include "players/player.h"
#include "players/position_evaluation.h"
#include "support/fixture_piece_game.h"
#include "support/log_capture.h"
#include "support/saved_rules.h"
#include "support/shipped_files.h"
#include "turns/phase_conquest.h"
#include "turns/phase_sequence.h"
#include "turns/phase_spawn.h"

namespace {

const int c3_index = 2 * 5 + 2;  // letter c, number 3

TEST(ExtremeRulesPaths, AwardsConquestSpawnPointsAndOffersSaturate)
{
    const int far_below = -1000000000;
    const struct {
        const char* name;
        int amounts;  // spawn and conquest for a destroyed piece, spawn points a turn, victory for a won turn
        int cell;     // C3's conquest value and evaluation weight, for both sides
        int silver_conquest;
        int gold_spawn_points;  // after the turn's grant, initiative rolls 4 and 2
        int silver_victory;
    } rows[] = {
        // The bonus conquest of the award, each Copyist's Fair Copy (+1) and
        // the cell: past the maximum, held there.
        {"at the maximum", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {"one short of the maximum", INT_MAX - 1, 1, INT_MAX, INT_MAX, INT_MAX - 1},
        // Awards of nothing or less give nothing and a cell is worth 0 at
        // least: Fair Copy alone counts. The turn's points go as low as the
        // rules say, no lower.
        {"at the minimum", INT_MIN, INT_MIN, 2, INT_MIN + 6, 0},
        {"far below zero", far_below, far_below, 2, far_below + 6, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        saved_rules saved;
        log_capture log;
        spawn_for_destroyed_piece = row.amounts;
        spawn_at_start_of_spawn_phase = row.amounts;
        conquest_for_destroyed_piece = row.amounts;
        victory_for_won_turn = row.amounts;
        for (cell_rule& rule : cell_rules)
            rule = cell_rule{{0, 0}, {false, false}};
        cell_rules[c3_index] = cell_rule{{row.cell, row.cell}, {true, true}};

        // Silver: a pair of Copyists in C3 (Fair Copy: each gives one more
        // conquest point) and the Wager-Monger, whose Side Bet costs X. Gold: a
        // creature for the bet and one to destroy.
        fixture_piece_game f(shipped_path("pieces"),
                             "Copyist of the Rolls % ZONE_C3\nCopyist of the Rolls % ZONE_C3\n"
                             "Wager-Monger % ZONE_B5\n",
                             "Lord Chancellor Ysmeret % ZONE_D2\nBrine Conscript % ZONE_C2\n");
        ASSERT_TRUE(f.ready) << f.message;
        game_state& g = *f.game;
        player* silver = g.silver_player;
        player* gold = g.gold_player;
        g.initiative_rolls[0] = 4;
        g.initiative_rolls[1] = 2;
        for (int side = 0; side < 2; ++side) {
            eval_tables[side][f.at("C3")->id] = row.cell;
            eval_tables[side][ZONE_SILVER_RESERVES] = eval_tables[side][ZONE_GOLD_RESERVES] = row.cell;
        }

        resolve_piece_destruction(g.destruction_replacements, &g, f.find("Brine Conscript"), nullptr, silver);
        phase_conquest conquest;
        EXPECT_EQ(row.silver_conquest, conquest.conquest_points(&g, silver));
        EXPECT_GE(conquest.conquest_points(&g, gold), 0);

        g.grant_turn_spawn_points(gold);
        EXPECT_EQ(row.gold_spawn_points, g.get_spawn_points(gold));

        g.announce_turn_winner(silver, row.silver_conquest, 0);
        EXPECT_EQ(row.silver_victory, g.victory_points[0]);
        // Both evaluations are defined; the side ahead on points is not
        // scored below the other.
        const int silver_score = evaluate_position(g, *silver);
        const int gold_score = evaluate_position(g, *gold);
        if (row.silver_victory > 0) {
            EXPECT_GE(silver_score, gold_score);
        }

        // Silver's spawn phase with the turn's points: Side Bet at every X
        // that can matter, no further.
        g.phases->current = g.phases->index_of_phase_id(PHASE_ID_SPAWN_P1);
        g.journal_set_player(&g.first_player, silver);
        g.journal_set_player(&g.second_player, gold);
        g.grant_turn_spawn_points(silver);
        int highest_x = 0;
        int offered_x = 0;
        for (action* a : *g.spawn_phase->handle(&g, PHASE_STEP_BUILD_ACTIONS)) {
            if (const auto* x_cost = dynamic_cast<const action_activate_x_cost_ability*>(a)) {
                highest_x = std::max(highest_x, x_cost->x);
                ++offered_x;
            }
        }
        if (g.get_spawn_points(silver) > most_offered_choices) {
            EXPECT_GT(highest_x, 1);
            EXPECT_EQ(highest_x, offered_x);
            EXPECT_LE(highest_x, most_offered_choices);
        } else if (g.get_spawn_points(silver) <= 0) {
            EXPECT_EQ(0, offered_x);
        }
    }
}

}  // namespace
