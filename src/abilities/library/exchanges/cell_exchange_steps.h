#pragma once

#include <utility>
#include <vector>

#include "conditions/condition.h"

class ability;
class action;
class game_state;
class piece;
class zone;

// Working lists of exchanging the pieces of two cells, kept by the ability
// so that a warm search offers and exchanges without allocating: the cell
// pairs already offered, and the pieces leaving each of the two cells.
struct cell_exchange_scratch {
    std::vector<std::pair<zone*, zone*>> offered;
    std::vector<piece*> leaving_first;
    std::vector<piece*> leaving_second;
    cell_exchange_scratch();
};

// The alternatives of choosing two cells, appended to the source's pending
// actions with the source as parent: each unordered pair of non-empty
// cells, the first passing the first zone conditions and the second the
// second, in the game's cell order. With may set and some pair offered, a
// pass comes last.
void offer_cell_pair_choices(game_state* game, ability* source, const condition_list& first_cell_conditions,
                             const condition_list& second_cell_conditions, bool may, cell_exchange_scratch& scratch);

// Reads the chosen alternative. A pass is reported without target under
// the category id. A chosen pair of cells swaps, in one step, the pieces of
// each cell that may move, may enter the other cell (stacking waived) and
// pass that cell's piece conditions; the zone events follow once all have
// moved, and the report names the pieces from the first cell, then those
// from the second.
void exchange_cell_pieces(game_state* game, action* child, ability* source, const condition_list& first_conditions,
                          const condition_list& second_conditions, int category, cell_exchange_scratch& scratch);
