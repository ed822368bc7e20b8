#pragma once

#include "conditions/condition.h"

// The piece's controller is the player who acts in the current phase.
// The ability is not read and may be null.
class piece_controller_is_active_player : public condition {
public:
    piece_controller_is_active_player();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
