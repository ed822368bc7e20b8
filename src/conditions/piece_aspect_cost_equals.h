#pragma once

#include "conditions/condition.h"

// The piece's four printed aspect costs equal the four counts, all of them
// (read from the piece itself, not through the aspect rule hooks). The
// counts come from a text of aspect letters ("VVF": valor 2, fear 1), so
// with an empty text only pieces without aspect costs pass. The game and the
// ability are not read.
class piece_aspect_cost_equals : public condition {
public:
    int valor;
    int fear;
    int madness;
    int passion;

    piece_aspect_cost_equals(int valor, int fear, int madness, int passion);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
