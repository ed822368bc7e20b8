#pragma once

#include "calculations/calculation.h"
#include "conditions/condition.h"

// The current power (never below 0) of the pieces the filter accepts, added
// up and then multiplied once by the multiplier.
class power_match_pieces : public calculation {
public:
    condition_list piece_conditions;
    int multiplier;

    power_match_pieces(const condition_list& piece_conditions, int multiplier);
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
