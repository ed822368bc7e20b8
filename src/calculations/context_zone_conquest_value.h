#pragma once

#include "calculations/calculation.h"

// The conquest value, under the conquest rules, of the zone the asking
// ability has chosen, for the controller of the ability's piece, times the
// multiplier. 0 before a zone is chosen, or without the ability, its piece
// or that piece's controller.
class context_zone_conquest_value : public calculation {
public:
    int multiplier;

    explicit context_zone_conquest_value(int multiplier);
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
