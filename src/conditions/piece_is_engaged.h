#pragma once

#include "conditions/condition.h"

// A creature on the board that shares its cell with a creature of another
// controller. Locations and pieces off the board are never engaged.
class piece_is_engaged : public condition {
public:
    piece_is_engaged();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
