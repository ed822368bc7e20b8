#pragma once

#include "calculations/calculation.h"

// Silver's and Gold's victory points added together.
class combined_victory_points : public calculation {
public:
    combined_victory_points();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
