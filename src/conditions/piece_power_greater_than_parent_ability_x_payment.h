#pragma once

#include "conditions/condition.h"

// The piece's current power (the power rule hooks, never below 0) is
// strictly greater than the X paid for the composite ability that holds the
// asking ability (its parent ability). While the parent has paid nothing
// (X -1) every piece passes. Without an ability, without a parent, or with a
// parent that is not an activated ability, no piece passes.
class piece_power_greater_than_parent_ability_x_payment : public condition {
public:
    piece_power_greater_than_parent_ability_x_payment();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
