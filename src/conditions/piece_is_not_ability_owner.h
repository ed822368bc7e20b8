#pragma once

#include "conditions/condition.h"

// The piece is another piece than the one that carries the ability.
class piece_is_not_ability_owner : public condition {
public:
    piece_is_not_ability_owner();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
