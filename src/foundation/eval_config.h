#pragma once

#include <string>
#include <vector>

class game_state;
class zone;

// The evaluation score of every zone for each side: row 0 silver, row 1 gold,
// one column per zone id (column 31 unused). Program-wide; written while the
// main game state is built and only read afterwards (by every thread).
const int eval_zone_columns = 32;
extern int eval_tables[2][eval_zone_columns];

// The two rows of eval_tables (silver, gold), set by every generation.
extern int* eval_rows[2];

// Read from eval.conf, it means that an element gave no value: the entry
// keeps its generated score.
const int eval_missing = -99999;

// The evaluation file to read; the command line may replace it.
extern std::string eval_file_name;

// Computes the default scores of the given cells from their scoring flags
// and conquest values, sets the fixed scores of each side's own off-board
// zones, and logs every step.
void generate_zone_scores(const std::vector<zone*>& cells);

// Generates the scores over the game's cells, then reads eval.conf over them
// entry by entry. A missing or malformed file, or a wrong root element, is
// reported on standard output and the generated scores stay.
void load_eval(game_state* game);

// Orders the game's cells for each side by that side's score, ascending,
// leaving out the other side's portal, into game_state::cells_by_eval_score.
void sort_zones_by_eval_score(game_state* game);
