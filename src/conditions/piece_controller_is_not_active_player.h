#pragma once

#include "conditions/condition.h"

// The piece's controller is not the player who acts in the current phase:
// always the opposite answer of piece_controller_is_active_player.
// The ability is not read and may be null.
class piece_controller_is_not_active_player : public condition {
public:
    piece_controller_is_not_active_player();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
