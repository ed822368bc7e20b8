#pragma once

#include <string>

class game_state;

// The program-wide run settings. The option parser fills them before any game
// exists; the usage text, the start banner and game creation read them.

extern std::string silver_warband_file;  // -s, "warbands/example.txt"
extern std::string gold_warband_file;    // -g, "warbands/example.txt"
// The log file name given with -l, "game.log". (The open log file itself is
// the logging module's log_file.)
extern std::string log_file_option;
extern std::string silver_name;          // -S, "Silver"
extern std::string gold_name;            // -G, "Gold"
// Algorithm of each side: 0 human, 1 minimax, 2 Monte Carlo, 3 hybrid.
extern int silver_algorithm;             // -o, 1
extern int gold_algorithm;               // -O, 0
extern int silver_style;                 // -i, 4
extern int gold_style;                   // -I, 4
extern int phase_depth;                  // -m, 2: search depth in phases
extern int tree_depth;                   // -M, 8: search depth in moves
extern int mc_iterations;                // -r, 200: playouts per candidate
extern int hybrid_turns;                 // -T, 8: turns played out by the hybrid
extern int seed;                         // -n, -1: -1 takes the seed from the clock
extern int dice_input;                   // -c, 0: the user types real dice results
extern int thread_count;                 // -t, 0: worker threads and worker copies

// The version shown by -V and in the start banner.
extern const char* const program_version;

// The game state that the program runs (or that a piece listing built);
// null until one exists.
extern game_state* current_game;
