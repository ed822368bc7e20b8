#pragma once

#include "calculations/calculation.h"

// Exactly a d6_roll_result: a new roll of the six-sided die, not of the
// initiative die the rules configure.
class initiative_die_roll_result : public calculation {
public:
    initiative_die_roll_result();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
