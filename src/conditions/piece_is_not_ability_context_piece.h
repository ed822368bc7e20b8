#pragma once

#include "conditions/condition.h"

// The piece is not the one the ability currently refers to; while the
// ability refers to no piece, every piece passes.
class piece_is_not_ability_context_piece : public condition {
public:
    piece_is_not_ability_context_piece();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
