#include "console/program_entry.h"

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>
#include <vector>
#include <unistd.h>

#include "console/console_lock.h"
#include "console/console_state.h"
#include "console/front_end.h"
#include "console/played_score.h"
#include "console/run_options.h"
#include "foundation/input_files.h"
#include "foundation/logging.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/ai_thread_pool.h"
#include "players/player.h"

namespace {

// How long the termination path waits for the console before it ends curses
// regardless.
const int terminate_console_wait_ms = 2000;
// How long it waits for a batch of the worker threads to end before it
// leaves the workers to the end of the process.
const int terminate_pool_wait_ms = 1000;

// The signals that end the program cleanly: interrupt, termination, the
// terminal hanging up and quit.
void terminate_signal_set(sigset_t* set) {
    sigemptyset(set);
    sigaddset(set, SIGINT);
    sigaddset(set, SIGTERM);
    sigaddset(set, SIGHUP);
    sigaddset(set, SIGQUIT);
}

// The banner block of one side, from the run options.
void log_side_block(const char* side, int algorithm, int style) {
    const std::string name(side);
    if (algorithm == 0) {
        log_line(name + " player -> Human");
        return;
    }
    log_line(name + " player -> AI");
    log_line(name + " AI style: " + std::to_string(style));
    if (algorithm == 1)
        log_line("Minimax w/ AB pruning algorithm being used");
    else if (algorithm == 2)
        log_line("Monte Carlo algorithm being used");
    else
        log_line("Minimax/Monte Carlo hybrid algorithm being used");
    if (algorithm == 1 || algorithm == 3) {
        log_line("Phase depth: " + std::to_string(phase_depth));
        log_line("Tree depth: " + std::to_string(tree_depth));
    }
    if (algorithm == 2 || algorithm == 3)
        log_line("Num iterations: " + std::to_string(mc_iterations));
    if (algorithm == 3)
        log_line("Num turns: " + std::to_string(hybrid_turns));
}

}  // namespace

game_state* create_game(std::string& message) {
    message = "";
    const std::string* files[2] = {&silver_warband_file, &gold_warband_file};
    const char* sides[2] = {"silver", "gold"};
    for (int side = 0; side < 2; ++side) {
        std::string reason;
        bool opened = false;
        if (input_file_usable(*files[side], reason, &opened))
            continue;
        message = std::string("!! Cannot open ") + sides[side] + " warband file " + *files[side];
        if (opened)
            message += ": " + reason;
        terminal_notice_line(message);
        return nullptr;
    }

    game_state* game = new game_state(false);
    current_game = game;
    game->silver_name = silver_name;
    game->gold_name = gold_name;
    game->silver_warband_file = silver_warband_file;
    game->gold_warband_file = gold_warband_file;

    // A human side chooses at the keyboard; computer sides get their
    // choosers from setup. Worker copies never ask a person.
    if (silver_algorithm == 0)
        game->choosers.callbacks[0] = ui_silver_choose_action;
    if (gold_algorithm == 0)
        game->choosers.callbacks[1] = ui_gold_choose_action;

    // Every worker copy exists before the primary game is seeded and set up,
    // so seeding gives each the same generator state and the worker threads,
    // which start inside the primary game's setup, find their copies.
    bool result = true;
    for (int i = 0; i < thread_count; ++i) {
        game_state* copy = new game_state(true);
        copy->silver_warband_file = game->silver_warband_file;
        copy->gold_warband_file = game->gold_warband_file;
        // A copy starts no threads of its own.
        result = copy->setup_game(silver_algorithm, gold_algorithm, phase_depth, tree_depth, mc_iterations,
                                  hybrid_turns, silver_style, gold_style, dice_input != 0, 0, message) &&
                 result;
        game->worker_copies.push_back(copy);
    }

    game->seed_random(seed);

    result = game->setup_game(silver_algorithm, gold_algorithm, phase_depth, tree_depth, mc_iterations, hybrid_turns,
                              silver_style, gold_style, dice_input != 0, thread_count, message) &&
             result;

    if (!result) {
        const std::string line = "!! Can't start game: " + message + "\n";
        log_line(line);
        // Seen on the terminal once it is given back, after what setup
        // reported on the way.
        terminal_notice_line(line);
        ui_add_event_line(line);
        // The workers that setup may have started have no game to serve.
        end_worker_threads(game);
        return nullptr;
    }
    ui_add_event_line(message);
    log_start_banner(game);
    return game;
}

void log_start_banner(game_state* game) {
    log_line("** Oskelmoor (" + ui_name() + ") version \"" + program_version + "\") started **");
    log_line("");
    log_line("Seed: " + std::to_string(game->get_seed()));
    log_line("Number of threads: " + std::to_string(game->worker_thread_count));
    log_side_block("Silver", silver_algorithm, silver_style);
    log_side_block("Gold", gold_algorithm, gold_style);
    log_line("");
    log_line("Silver warband:");
    for (const piece* p : game->silver_warband)
        log_line("\t" + p->name);
    log_line("");
    log_line("Gold warband:");
    for (const piece* p : game->gold_warband)
        log_line("\t" + p->name);
    log_line("");
}

std::string final_result_line(game_state* game) { return final_result_line(game, played_score::of(game)); }

std::string final_result_line(const game_state* game, const played_score& score) {
    const player* winner = score.winner;
    const std::string lead = winner == nullptr ? std::string("No winner") : "Winning player was " + winner->name;
    return lead + "; Final score: " + game->silver_name + " " + std::to_string(score.victory_points[0]) + " ---- " +
           game->gold_name + " " + std::to_string(score.victory_points[1]);
}

void print_final_result(game_state* game) {
    const std::string line = final_result_line(game);
    std::printf("%s\n", line.c_str());
    log_line(line);
}

void end_worker_threads(game_state* game) {
    if (game == nullptr)
        return;
    {
        // Held as a batch is, so that the termination path cannot stop the
        // pool at the same time.
        const ai_batch_scope between_batches;
        if (ai_threads_serve(*game))
            uninit_ai_threads(*game, static_cast<int>(game->worker_copies.size()));
    }
    for (game_state* copy : game->worker_copies)
        delete copy;
    game->worker_copies.clear();
}

void block_terminate_signals() {
    sigset_t set;
    terminate_signal_set(&set);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void install_terminate_signal_handler() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    block_terminate_signals();
    // The waiting thread takes no other signal: a resize of the terminal,
    // say, is for the main thread, which draws the screen. A new thread
    // starts with the mask of the thread that makes it.
    sigset_t all_signals;
    sigset_t previous;
    sigfillset(&all_signals);
    pthread_sigmask(SIG_BLOCK, &all_signals, &previous);
    std::thread([] {
        sigset_t set;
        terminate_signal_set(&set);
        int signal = 0;
        while (sigwait(&set, &signal) != 0) {
        }
        on_terminate_signal(signal);
    }).detach();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void on_terminate_signal(int) {
    // Wait for the main thread to finish what it is drawing, so that it
    // cannot put the terminal back into the program's modes afterwards. From
    // then on it cannot add an event line either.
    const bool console_held = console_lock::take_for_exit(terminate_console_wait_ms);
    // The terminal is given back whenever curses runs, also with -u: the
    // process ends here and nothing else would restore it.
    restore_terminal();
    // The workers are stopped between two batches; in the middle of a long
    // one they are left to the end of the process.
    stop_ai_threads_for_exit(terminate_pool_wait_ms);
    // The game is reported as play has left it, never as it stands now: the
    // main thread may be in the middle of a search, whose trial moves are
    // applied to the game until it takes them back. The log keeps the record
    // that the end screen would have written (its lines are read only while
    // the console is held), and the result ends it; lines that other
    // threads write afterwards go nowhere, so the result is printed once, on
    // the terminal given back.
    std::vector<std::string> last_lines;
    std::string line;
    if (current_game != nullptr) {
        const played_score score = last_played_score();
        if (console_held)
            last_lines = ui_stopped_game_log_lines(score);
        line = final_result_line(current_game, score);
        last_lines.push_back(line);
    }
    end_log_with(last_lines);
    if (!line.empty())
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    // Exit without running static destructors: the main thread may still be
    // using the program-wide data.
    _exit(0);
}
