#pragma once

#include "conditions/condition.h"

// The piece stands in the zone the ability currently refers to (any zone,
// on the board or off it); with none, no piece does.
class piece_in_ability_context_zone : public condition {
public:
    piece_in_ability_context_zone();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
