#pragma once

#include "conditions/condition.h"

// The piece's printed spawn cost equals val (a variable cost counts as -1;
// no spawn-cost rule and no aspect cost is applied).
//
// val -1 stands for the X of the asking ability's current activation: while
// an activated ability is being used through a variable-cost activation,
// the piece's printed cost must equal the X chosen there. Without such an
// activation (no ability, an ability that is not activated or not an
// activated ability, or an activation of a fixed cost) every piece passes.
// So val -1 never selects the variable-cost pieces.
class piece_spawn_cost_equals : public condition {
public:
    // The number compared with, or -1 for X. An ability that made the
    // condition may change it through the journal, so it keeps its address
    // for the condition's life.
    int val;

    explicit piece_spawn_cost_equals(int val);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
