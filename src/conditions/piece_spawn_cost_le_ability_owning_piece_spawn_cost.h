#pragma once

#include "conditions/condition.h"

// The piece's printed spawn cost is at most the printed spawn cost of the
// asking ability's piece. Variable costs count as -1: a variable-cost piece
// always passes, and against a variable-cost owner only variable-cost pieces
// pass. Without an ability or without its piece, no piece passes.
class piece_spawn_cost_le_ability_owning_piece_spawn_cost : public condition {
public:
    piece_spawn_cost_le_ability_owning_piece_spawn_cost();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
