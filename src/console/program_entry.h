#pragma once

#include <string>

class game_state;

// Builds and sets up the game that the program runs, with its worker copies;
// null on failure. The message receives the text of the last setup step.
game_state* create_game(std::string& message);

// Writes the start banner to the log.
void log_start_banner(game_state* game);

// Prints the final result line on standard output, then writes it to the
// log: "Winning player was Silver; Final score: Silver 6 ---- Gold 4", or
// "No winner; ..." when neither side is ahead.
void print_final_result(game_state* game);

// Keeps the interrupt and termination signals from interrupting any thread of
// the process: they are taken only by the thread that
// install_terminate_signal_handler starts. Called on the main thread before
// curses starts and before any other thread exists, so every later thread
// inherits the blocked mask.
void block_terminate_signals();

// Starts the thread that waits for SIGINT or SIGTERM and then runs
// on_terminate_signal. Installing twice starts one thread only.
void install_terminate_signal_handler();

// Ends the program after SIGINT or SIGTERM: restores the terminal, closes the
// log, prints the final result of the current game and exits with code 0.
// Runs on the signal-waiting thread, never inside a signal handler.
void on_terminate_signal(int signal);
