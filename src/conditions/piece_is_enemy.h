#pragma once

#include "conditions/condition.h"

// A creature not controlled by whoever controls the ability's piece now,
// wherever it stands.
class piece_is_enemy : public condition {
public:
    piece_is_enemy();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
