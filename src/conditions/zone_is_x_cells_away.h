#pragma once

#include "conditions/condition.h"

// The zone is a cell exactly the given number of orthogonal steps from the
// reference piece's zone. An off-board zone never passes; the reference
// piece's zone is taken as it is, off the board too.
class zone_is_x_cells_away : public condition {
public:
    // The distance asked for, in cells.
    int cells;

    explicit zone_is_x_cells_away(int cells);
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
