#pragma once

#include "conditions/condition.h"

// The piece's printed spawn cost is at least val. A variable cost counts as
// -1, so val 0 rejects every variable-cost piece and val -1 accepts every
// piece. No spawn-cost rule and no aspect cost is applied; the ability is
// not read.
class piece_spawn_cost_ge_than : public condition {
public:
    // The number compared with. An ability that made the condition may change
    // it through the journal, so it keeps its address for the condition's life.
    int val;

    explicit piece_spawn_cost_ge_than(int val);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
