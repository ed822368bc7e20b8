#pragma once

#include "conditions/condition.h"

// The piece stands in the zone of the ability's piece or in a cell
// orthogonally adjacent to it.
class piece_is_local_or_adjacent : public condition {
public:
    piece_is_local_or_adjacent();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
