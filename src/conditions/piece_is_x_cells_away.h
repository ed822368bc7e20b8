#pragma once

#include "conditions/condition.h"

// The piece stands exactly val orthogonal steps from the zone of the
// ability's piece. Zones off the board take part with row and column -1, so
// they are 6 steps from c3.
class piece_is_x_cells_away : public condition {
public:
    // The number of cells.
    int val;

    explicit piece_is_x_cells_away(int val);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
