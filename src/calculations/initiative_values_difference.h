#pragma once

#include "calculations/calculation.h"

// How far apart the two players' current initiative values are (the
// absolute difference), starting from the player initiative_value would
// read. 0 whenever initiative_value would find no player, or that player
// has no opponent.
class initiative_values_difference : public calculation {
public:
    initiative_values_difference();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
