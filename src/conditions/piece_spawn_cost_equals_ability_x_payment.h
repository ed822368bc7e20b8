#pragma once

#include "conditions/condition.h"

// The piece's printed spawn cost equals the X the asking ability was paid at
// its last variable-cost activation, plus additional_cost (the sum clamped
// to the int range). While nothing has been paid the X is -1, so with
// additional_cost 0 exactly the variable-cost pieces pass. Without an
// ability, or with one that is not an activated ability, no piece passes.
class piece_spawn_cost_equals_ability_x_payment : public condition {
public:
    int additional_cost;

    explicit piece_spawn_cost_equals_ability_x_payment(int additional_cost);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
