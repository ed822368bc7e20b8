#pragma once

#include "conditions/condition.h"

// The piece stands in the portal cell of its controller's opponent. When
// that player has no portal cell, no piece does.
class piece_in_opponents_portal : public condition {
public:
    piece_in_opponents_portal();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
