#pragma once

#include "conditions/condition.h"

// The piece is the one the ability currently refers to (its context
// piece); with none, no piece is.
class piece_is_ability_context_piece : public condition {
public:
    piece_is_ability_context_piece();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
