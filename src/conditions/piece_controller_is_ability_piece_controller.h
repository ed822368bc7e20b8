#pragma once

#include "conditions/condition.h"

// The piece is controlled by whoever controls the ability's piece now:
// locations count, and so does the ability's piece itself.
class piece_controller_is_ability_piece_controller : public condition {
public:
    piece_controller_is_ability_piece_controller();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
