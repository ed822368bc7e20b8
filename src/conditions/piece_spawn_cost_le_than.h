#pragma once

#include "conditions/condition.h"

class calculation;

// The piece's printed spawn cost is at most the amount the calculation gives
// now (evaluated afresh at every test with the asking ability and no extra).
// A variable cost counts as -1, so such a piece passes every amount of -1 or
// more; no spawn-cost rule and no aspect cost is applied. Without a
// calculation (a file gave none that could be read) no piece passes.
class piece_spawn_cost_le_than : public condition {
public:
    // The amount; may be null. It belongs to the program, not to the
    // condition.
    calculation* cost_calculation;

    explicit piece_spawn_cost_le_than(calculation* cost_calculation);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
