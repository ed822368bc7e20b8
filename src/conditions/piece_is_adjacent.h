#pragma once

#include "conditions/condition.h"

// The piece stands in a cell orthogonally adjacent to the cell of the
// ability's piece. Nothing is adjacent to a zone off the board.
class piece_is_adjacent : public condition {
public:
    piece_is_adjacent();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
