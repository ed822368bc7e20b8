/*
 * Defines the run settings with their defaults: both sides read the same warband file, silver
 * plays by minimax against a human gold, the seed comes from the clock, and no worker threads run.
 */
#include "console/run_options.h"

std::string silver_warband_file = "warbands/example.txt";
std::string gold_warband_file = "warbands/example.txt";
std::string log_file_option = "game.log";
std::string silver_name = "Silver";
std::string gold_name = "Gold";
int silver_algorithm = 1;
int gold_algorithm = 0;
int silver_style = 4;
int gold_style = 4;
int phase_depth = 2;
int tree_depth = 8;
int mc_iterations = 200;
int hybrid_turns = 8;
int seed = -1;
int dice_input = 0;
int thread_count = 0;

const char* const program_version = "2.0.6";

game_state* current_game = nullptr;
