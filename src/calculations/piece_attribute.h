#pragma once

#include "calculations/calculation.h"

// An attribute of the piece handed in, by val (a PIECE_ATTRIBUTE_* value):
// its current power (never below 0), defense or life (never below 1), or
// its printed spawn cost (-1 for a variable cost). Any other val, or no
// piece handed in, gives 0.
class piece_attribute : public calculation {
public:
    int val;

    explicit piece_attribute(int val);
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
