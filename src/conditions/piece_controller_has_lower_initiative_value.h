#pragma once

#include "conditions/condition.h"

// The current initiative value of the piece's controller is strictly below
// its opponent's. Equal values, the unrolled -1 on both sides included, give
// false.
// The ability is not read and may be null.
class piece_controller_has_lower_initiative_value : public condition {
public:
    piece_controller_has_lower_initiative_value();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
