#pragma once

#include "calculations/calculation.h"

// A new roll of the six-sided die for the controller of the asking
// ability's piece: typed at the console for a person when typed dice are
// on, else drawn from the game's random generator (not taken back by
// undo); announced outside a search. Each evaluation is a new roll. 0, and
// no roll, without the ability, its piece or a controller.
class d6_roll_result : public calculation {
public:
    d6_roll_result();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
