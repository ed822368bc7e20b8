#include "support/game_with_copies.h"

#include <gtest/gtest.h>

#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "players/ai_thread_pool.h"
#include "support/state_dump.h"

game_with_copies::game_with_copies(int seed, int copy_count, const setup_function& setup)
    : pieces_(fixture_pieces_directory()),
      silver_file_("Plain Grub % ZONE_B2\nPlain Grub\nWatchtower\n", ".txt"),
      gold_file_("Plain Grub % ZONE_D4\nTwin\n", ".txt") {
    const cell_rule saved = cell_rules[6];
    cell_rules[6].scoring_cell[0] = true;
    cell_rules[6].conquest_value[0] = 2;

    game.reset(new game_state(true));
    std::string message;
    for (int i = 0; i < copy_count; ++i) {
        copies.emplace_back(new game_state(true));
        copies.back()->silver_warband_file = silver_file_.path();
        copies.back()->gold_warband_file = gold_file_.path();
        EXPECT_TRUE(setup(*copies.back(), 0, message));
        game->worker_copies.push_back(copies.back().get());
    }
    game->silver_warband_file = silver_file_.path();
    game->gold_warband_file = gold_file_.path();
    game->seed_random(seed);
    EXPECT_TRUE(setup(*game, copy_count, message));
    cell_rules[6] = saved;
}

// The setup started worker threads on the copies; they go before the
// copies do.
game_with_copies::~game_with_copies() { uninit_ai_threads(*game, static_cast<int>(copies.size())); }

void game_with_copies::listen(std::initializer_list<int> ids) {
    events.listen(*game, ids);
    for (const auto& copy : copies) {
        copy_events.emplace_back(new event_recorder());
        copy_events.back()->listen(*copy, ids);
    }
}

void game_with_copies::record(outcome& result) const {
    result.lines = events.lines();
    result.over = game->is_game_over();
    result.silver_points = game->victory_points[0];
    result.gold_points = game->victory_points[1];
    result.main_dump = dump_state_by_value(*game);
    for (const auto& copy : copies) result.copy_dumps.push_back(dump_state_by_value(*copy));
}
