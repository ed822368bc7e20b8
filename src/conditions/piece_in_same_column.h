#pragma once

#include "conditions/condition.h"

// The piece stands in the column (letter) of the ability's piece, its own
// zone included. Off the board only that very zone counts.
class piece_in_same_column : public condition {
public:
    piece_in_same_column();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
