#pragma once

#include "conditions/condition.h"

// Each of the piece's printed aspect costs (read from the piece itself, not
// through the aspect rule hooks) is at least its count; an aspect whose
// count is 0 is not looked at, so all four 0 accept every piece. The game and
// the ability are not read.
class piece_aspect_cost_ge_than : public condition {
public:
    int valor;
    int fear;
    int madness;
    int passion;

    piece_aspect_cost_ge_than(int valor, int fear, int madness, int passion);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
