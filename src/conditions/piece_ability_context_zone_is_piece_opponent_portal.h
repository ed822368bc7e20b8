#pragma once

#include "conditions/condition.h"

// The zone the ability currently refers to is the portal cell of the
// opponent of the piece's controller. Where the piece stands plays no part.
class piece_ability_context_zone_is_piece_opponent_portal : public condition {
public:
    piece_ability_context_zone_is_piece_opponent_portal();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
