#pragma once

#include <string>

// The program-wide rules values read from rules.conf. They hold their
// defaults from program start, are written only by load_rules while the main
// game state is built, and are only read afterwards (by every thread).

// The rules file to read; the command line may replace it.
extern std::string rules_file_name;

extern int spawn_for_destroyed_piece;
extern int spawn_at_start_of_spawn_phase;
extern int conquest_for_destroyed_piece;
extern int victory_for_won_turn;
extern int victory_needed_to_win;
extern int stacking_limit_creatures;
extern int stacking_limit_locations;
extern int warband_miniature_limit_type;
extern int warband_miniature_limit_total;
extern int num_sides_initiative_die;
extern bool tournament_initiative;

// The names of the cells that are each side's portal ("A5", "E1" by default),
// compared exactly with the cell names when the zones are created.
extern std::string silver_portal_string;
extern std::string gold_portal_string;

// The accepted ranges of the values whose size other code depends on: the
// initiative die's value table is built from its number of sides, and the
// first turn's initiative is rolled again until neither roll is a 1 and the
// two differ, which needs a die of at least three sides to ever happen; the
// attackers of a cell are enumerated as subsets (2^n of them) of at most a
// stacking limit of pieces.
const int min_initiative_die_sides = 3;
const int max_initiative_die_sides = 100;
const int min_stacking_limit = 1;
const int max_stacking_limit = 20;

// The rules of one cell; per-side pairs hold silver at index 0, gold at 1.
struct cell_rule {
    int conquest_value[2];
    bool scoring_cell[2];
};

const int cell_rule_count = 25;

// One record per cell, in the order a1..a5, b1..b5, ..., e1..e5: the cell
// with letter index L and number N sits at 5 * L + N - 1, its zone id - 6.
extern cell_rule cell_rules[cell_rule_count];

// Reads the file named by rules_file_name over the values above, echoing
// each scalar to the log. A missing or malformed file, or a wrong root
// element, is reported on standard output and every value keeps what it had.
void load_rules();
