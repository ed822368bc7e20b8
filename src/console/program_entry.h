#pragma once

#include <string>

class game_state;
struct played_score;

// Builds and sets up the game that the program runs, with its worker copies;
// null on failure. The message receives the text of the last setup step.
game_state* create_game(std::string& message);

// Writes the start banner to the log.
void log_start_banner(game_state* game);

// The final result line: "Winning player was Silver; Final score: Silver 6
// ---- Gold 4", or "No winner; ..." when neither side is ahead.
std::string final_result_line(game_state* game);
// The same line for the score, with the game's side names.
std::string final_result_line(const game_state* game, const played_score& score);

// Prints the final result line on standard output, then writes it to the
// log.
void print_final_result(game_state* game);

// Once the game has ended (or could not start): stops the worker threads
// when they serve this game, which frees the pool's records, semaphore and
// locks, and deletes the game's worker copies. Called on the main thread.
void end_worker_threads(game_state* game);

// Keeps the termination signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT) from
// interrupting any thread of the process: they are taken only by the thread
// that install_terminate_signal_handler starts. Called on the main thread
// before curses starts and before any other thread exists, so every later
// thread inherits the blocked mask.
void block_terminate_signals();

// Starts the thread that waits for SIGINT, SIGTERM, SIGHUP or SIGQUIT and
// then runs on_terminate_signal. Installing twice starts one thread only.
void install_terminate_signal_handler();

// Ends the program after one of those signals: restores the terminal, stops
// the worker threads when no batch holds them, ends the log with the lines
// the end screen would have written (when it is shown) and the final result
// line of the current game as play has left it (last_played_score), prints
// that line and exits with code 0. Runs on the signal-waiting thread, never
// inside a signal handler.
void on_terminate_signal(int signal);
