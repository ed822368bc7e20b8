#pragma once

#include "conditions/condition.h"

// The piece is a creature now (an effect may make a location one). The game,
// the ability and where the piece stands play no part.
class piece_is_creature : public condition {
public:
    piece_is_creature();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
