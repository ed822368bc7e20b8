#pragma once

#include <vector>

#include "conditions/condition.h"

class ability;
class game_state;
class piece;
class zone;

// "Spawn a matching piece for no cost": the resolution shared by an
// activated, a triggered and a combat-assignee form. In one step every piece
// of the game (in the game's piece order, whatever its zone) that meets the
// piece conditions and may be spawned is paired with every cell it may
// enter, and each pair is offered as a free spawn; an optional ability adds
// a pass after them, only beside at least one spawn.
//
// The cells come from the cell conditions when there are any (any of the 25
// cells that passes them), otherwise from the spawn rules: the creature
// spawn zones and then the location spawn cells of the piece's controller,
// each cell once. The forms hand their own ability to the operations here.
// The conditions are referred to, not owned.
class spawn_no_cost {
public:
    condition_list piece_conditions;
    // Empty: the spawn rules give the cells.
    condition_list cell_conditions;
    bool is_may_ability;
    // The cells found for the piece being examined; rebuilt for each piece
    // and never journaled.
    std::vector<zone*> candidate_cells;
    // The location cells of the piece being examined; scratch as above.
    std::vector<zone*> location_cells;

    spawn_no_cost(const condition_list& piece_conditions, const condition_list& cell_conditions,
                  bool is_may_ability);

    // The one step: offers the alternatives, or reports the resolution at
    // once when there is none; always false.
    bool resolve(game_state* game, ability* self);

private:
    // Fills candidate_cells for the piece.
    void collect_cells(game_state* game, ability* self, piece* candidate);
};
