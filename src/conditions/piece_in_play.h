#pragma once

#include "conditions/condition.h"

// The piece stands on one of the 25 cells of the board.
class piece_in_play : public condition {
public:
    piece_in_play();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
