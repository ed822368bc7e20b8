#pragma once

#include "conditions/condition.h"

// A creature on the board whose cell holds no creature of another
// controller. Not the negation of piece_is_engaged: a location, or a
// creature off the board, is neither.
class piece_is_unengaged : public condition {
public:
    piece_is_unengaged();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
