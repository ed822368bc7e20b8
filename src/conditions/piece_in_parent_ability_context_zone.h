#pragma once

#include "conditions/condition.h"

// The piece stands in the zone that the composite ability holding this one
// currently refers to. Without a composite, or while it refers to no zone,
// no piece does.
class piece_in_parent_ability_context_zone : public condition {
public:
    piece_in_parent_ability_context_zone();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
