#pragma once

#include "conditions/condition.h"

// The piece is a location. The game, the ability and where the piece stands
// play no part.
class piece_is_location : public condition {
public:
    piece_is_location();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
