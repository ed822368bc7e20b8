#pragma once

#include "conditions/condition.h"

// The piece's definition gives it a unique name that is not empty. The game,
// the ability and where the piece stands play no part.
class piece_is_unique : public condition {
public:
    piece_is_unique();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
