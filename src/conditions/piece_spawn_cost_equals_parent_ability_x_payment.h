#pragma once

#include "conditions/condition.h"

// The piece's printed spawn cost equals the X paid for the composite ability
// that holds the asking ability (its parent ability), plus additional_cost
// (the sum clamped to the int range); the asking ability's own X plays no
// part. Without an ability, without a parent, or with a parent that is not
// an activated ability, no piece passes.
class piece_spawn_cost_equals_parent_ability_x_payment : public condition {
public:
    int additional_cost;

    explicit piece_spawn_cost_equals_parent_ability_x_payment(int additional_cost);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
