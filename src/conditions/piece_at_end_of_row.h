#pragma once

#include "conditions/condition.h"

// The piece stands in a cell of letter A or E, an end of its row. The
// ability plays no part.
class piece_at_end_of_row : public condition {
public:
    piece_at_end_of_row();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
