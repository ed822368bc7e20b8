/*
 * Plays one whole game under the shipped rules and a chosen pieces directory, and lists the
 * shipped warbands. play_shipped_game keeps the program's start-up order: the main game state
 * first, then each worker copy set up without threads and registered on the main game, then the
 * main game seeded and set up with the thread count, and only then run; the pool is shut down
 * before the result is read. The log is captured throughout and stripped of the pool's lines.
 */
#include "support/shipped_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sstream>

#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "players/ai_thread_pool.h"
#include "players/monte_carlo_playouts.h"
#include "support/log_capture.h"
#include "support/piece_directory_scope.h"
#include "support/shipped_files.h"

namespace {

// The last turn a game plays before it is called a draw.
const int turn_limit = 200;

// Prefix matches only; dropping these lines lets logs of runs with different thread counts compare
// equal.
bool is_pool_line(const std::string& line)
{
    return line.compare(0, 15, "init_ai_threads") == 0 || line.compare(0, 17, "uninit_ai_threads") == 0 ||
           line.compare(0, 10, "ai_thread:") == 0;
}

std::vector<std::string> game_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!is_pool_line(line))
            lines.push_back(line);
    }
    return lines;
}

std::string project_or_absolute(const std::string& path)
{
    // A path starting with '/' is used as given; any other, the empty path included, is taken from
    // the project directory.
    return !path.empty() && path[0] == '/' ? path : shipped_path(path);
}

} // namespace

shipped_game_result play_shipped_game(const shipped_game_settings& s,
                                      const std::function<void(game_state&)>& prepare)
{
    shipped_game_result result;
    shipped_rules_scope rules;
    piece_directory_scope pieces(project_or_absolute(s.pieces_directory));
    // playout_horizon is program-wide; it is saved here and put back once the game is over.
    const int saved_horizon = playout_horizon;
    log_capture log;
    {
        // As the program does: the main game first (it reads the files),
        // then the copies, seeded together, then the main game's set-up,
        // which starts the threads on the copies.
        std::unique_ptr<game_state> game(new game_state(false));
        std::vector<std::unique_ptr<game_state>> copies;
        auto set_up = [&](game_state& g, int threads) {
            g.silver_warband_file = project_or_absolute(s.silver_warband);
            g.gold_warband_file = project_or_absolute(s.gold_warband);
            std::string message;
            const bool ready = g.setup_game(s.silver_algorithm, s.gold_algorithm, s.phase_depth, s.tree_depth,
                                            s.iterations, s.hybrid_turns, s.silver_style, s.gold_style, s.typed_dice,
                                            threads, message);
            EXPECT_TRUE(ready) << message;
            return ready;
        };
        bool ready = true;
        for (int i = 0; i < s.threads; ++i) {
            copies.emplace_back(new game_state(true));
            // ready is combined after the call, so every copy is set up even after one fails, and
            // each failure is reported by EXPECT_TRUE.
            ready = set_up(*copies.back(), 0) && ready;
            game->worker_copies.push_back(copies.back().get());
        }
        game->seed_random(s.seed);
        game->ability_uses = s.tally;
        ready = set_up(*game, s.threads) && ready;
        // The pool should serve only when every set-up succeeded and at least one thread was asked
        // for.
        EXPECT_EQ(ai_threads_serve(*game), ready && s.threads > 0);

        if (ready) {
            if (prepare)
                prepare(*game);
            game->run_game();
        }
        // Called even when the game never ran, so threads started by set-up are stopped before the
        // games are destroyed.
        uninit_ai_threads(*game, s.threads);

        result.over = game->is_game_over();
        result.turn = game->turn;
        result.victory_points[0] = game->victory_points[0];
        result.victory_points[1] = game->victory_points[1];
        const int leader = std::max(result.victory_points[0], result.victory_points[1]);
        // A game over after turn_limit is neither won nor decided; decided also needs unequal
        // points with the leader at victory_needed_to_win or more, e.g. 12 to 9 with 12 needed.
        result.won = result.over && result.turn <= turn_limit && game->get_winner() != nullptr;
        result.decided_by_victory_points = result.over && result.turn <= turn_limit &&
                                           result.victory_points[0] != result.victory_points[1] &&
                                           leader >= victory_needed_to_win;
    }
    // Read after the block closes, so the log includes whatever the games' destruction wrote.
    result.log = game_lines(log.text());
    playout_horizon = saved_horizon;
    return result;
}

std::vector<std::string> shipped_warband_files()
{
    std::vector<std::string> files;
    if (DIR* dir = opendir(shipped_path("warbands").c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // Only names longer than four characters ending in ".txt" count, so a file named just
            // ".txt" is left out.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0)
                files.push_back("warbands/" + name);
        }
        closedir(dir);
    }
    std::sort(files.begin(), files.end());
    return files;
}
