#pragma once

#include "calculations/calculation.h"

// The printed spawn cost of the piece chosen by the composite ability that
// holds the asking one. 0 without a parent or a piece chosen by it.
class parent_ability_context_piece_spawn_cost : public calculation {
public:
    parent_ability_context_piece_spawn_cost();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
