#pragma once

#include "conditions/condition.h"

// The piece's controller holds the initiative this turn. Nobody holds it
// from the start of a turn until the initiative phase decides it.
// The ability is not read and may be null.
class piece_controller_has_initiative : public condition {
public:
    piece_controller_has_initiative();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
