#pragma once

#include "conditions/condition.h"

// Every piece passes. The game, the ability and where the piece stands play no
// part.
class piece_any : public condition {
public:
    piece_any();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
