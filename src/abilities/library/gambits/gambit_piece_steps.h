#pragma once

#include "journal/journal_maps.h"

class ability;
class game_state;
class piece;

// The one-cell steps of the gambits that move pieces step by step.

// Whether the piece stands in a cell (not in a reserve, out of play or in a
// graveyard).
bool gambit_piece_on_board(const piece* p);

// Whether the piece stands in a cell and the can-move list lets its
// controller move it.
bool gambit_piece_can_step(game_state* game, piece* p);

// Offers a pooled move of the piece into each adjacent cell (in the cell's
// adjacency order) that the can-enter list lets it into, chosen by the
// gambit's player and reporting to the gambit. Answers how many.
int offer_gambit_steps(game_state* game, ability* self, piece* p);

// Counts one more step of the piece in the map (journaled; the entry made
// for a first step is erased again on undo) and answers the new count.
int count_gambit_step(game_state* game, ptr_int_map& cells_moved, piece* p);
