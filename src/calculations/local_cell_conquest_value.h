#pragma once

#include "calculations/calculation.h"

// The conquest value, under the conquest rules, of the zone the asking
// ability's piece stands in, for that piece's controller (0 off the board
// unless a rule answers for the zone). 0 without the ability, its piece,
// the piece's zone or its controller.
class local_cell_conquest_value : public calculation {
public:
    local_cell_conquest_value();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
