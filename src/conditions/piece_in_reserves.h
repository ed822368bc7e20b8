#pragma once

#include "conditions/condition.h"

// The piece waits in either reserves, whoever owns or controls it.
class piece_in_reserves : public condition {
public:
    piece_in_reserves();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
