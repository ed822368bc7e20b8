#pragma once

#include "conditions/condition.h"

// No targeting check of the game forbids the ability to target the piece.
class piece_can_be_target : public condition {
public:
    piece_can_be_target();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
