/*
 * Sets up a seeded game together with worker copies for the computer players' threads. Two small
 * warband texts are written to temporary files and read from there. A caller-supplied setup
 * function prepares each copy and then the main game. play_out installs random choosers on both
 * sides, records events on every game and plays to the end. record collects the main game's result
 * and a state dump of each game.
 */
#include "support/game_with_copies.h"

#include <gtest/gtest.h>

#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/ai_thread_pool.h"
#include "support/file_abilities.h"
#include "support/random_chooser.h"
#include "support/state_dump.h"

game_with_copies::game_with_copies(int seed, int copy_count, const setup_function& setup)
    : pieces_(fixture_pieces_directory()),
      silver_file_("Plain Grub % ZONE_B2\nPlain Grub\nWatchtower\n", ".txt"),
      gold_file_("Plain Grub % ZONE_D4\nTwin\n", ".txt") {
    // Cell rule 6 is changed only while the setups run and is restored before the constructor
    // returns.
    const cell_rule saved = cell_rules[6];
    cell_rules[6].scoring_cell[0] = true;
    cell_rules[6].conquest_value[0] = 2;

    game.reset(new game_state(true));
    std::string message;
    for (int i = 0; i < copy_count; ++i) {
        copies.emplace_back(new game_state(true));
        copies.back()->silver_warband_file = silver_file_.path();
        copies.back()->gold_warband_file = gold_file_.path();
        // Copies are set up with zero threads and are listed in worker_copies before the main game
        // is set up with copy_count threads.
        EXPECT_TRUE(setup(*copies.back(), 0, message));
        game->worker_copies.push_back(copies.back().get());
    }
    game->silver_warband_file = silver_file_.path();
    game->gold_warband_file = gold_file_.path();
    // Only the main game is seeded; the copies are never seeded.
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
        // Each copy gets its own recorder, kept in copy_events. A second call adds another
        // recorder to every game.
        copy_events.emplace_back(new event_recorder());
        copy_events.back()->listen(*copy, ids);
    }
}

void game_with_copies::record(outcome& result) const {
    result.lines = events.lines();
    result.over = game->is_game_over();
    result.silver_points = game->victory_points[0];
    result.gold_points = game->victory_points[1];
    result.turn = game->turn;
    result.main_dump = dump_state_by_value(*game);
    // Copy dumps follow the order in which the copies were made.
    for (const auto& copy : copies) result.copy_dumps.push_back(dump_state_by_value(*copy));
}

game_with_copies::setup_function game_with_copies::with_file_abilities(std::vector<std::string> files) {
    // files is captured by value, so the function outlives the caller's vector.
    return [files](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        // Every file is loaded onto the first piece of each warband, and its printed output is
        // captured and thrown away.
        for (piece* carrier : {game.silver_warband[0], game.gold_warband[0]}) {
            for (const std::string& file : files) {
                testing::internal::CaptureStdout();
                const file_abilities loaded =
                    load_file_abilities(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/" + file, carrier);
                testing::internal::GetCapturedStdout();
                attach_file_abilities(game, loaded, carrier);
            }
        }
        return true;
    };
}

game_with_copies::outcome game_with_copies::play_out(std::uint32_t silver_seed, std::uint32_t gold_seed,
                                                     std::initializer_list<int> ids) {
    random_chooser silver(silver_seed);
    random_chooser gold(gold_seed);
    // Choosers and recorders are in place before run_game, so every decision and every event of
    // the game goes through them.
    silver.install(game.get(), game->silver_player);
    gold.install(game.get(), game->gold_player);
    listen(ids);
    game->run_game();
    outcome result;
    record(result);
    return result;
}
