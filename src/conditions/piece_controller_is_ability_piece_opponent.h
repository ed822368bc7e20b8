#pragma once

#include "conditions/condition.h"

// The piece is controlled by the opponent of whoever controls the ability's
// piece now; locations count.
class piece_controller_is_ability_piece_opponent : public condition {
public:
    piece_controller_is_ability_piece_opponent();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
