#pragma once

#include "conditions/condition.h"

// The piece stands in the same zone as the ability's piece; off the board
// too (the same reserves, graveyard or out-of-play zone).
class piece_is_local : public condition {
public:
    piece_is_local();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
