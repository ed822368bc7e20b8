#pragma once

#include "calculations/calculation.h"

// The victory points of the player who controls the asking ability's piece
// now. 0 without the ability, its piece or a controller.
class victory_points_ability_owning_piece_controller : public calculation {
public:
    victory_points_ability_owning_piece_controller();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
