#pragma once

#include "conditions/condition.h"

// The piece stands in a cell other than the zone of the ability's piece.
class piece_is_non_local : public condition {
public:
    piece_is_non_local();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
