#pragma once

#include "abilities/framework/ability.h"
#include "conditions/condition.h"

// The piece is the piece that carries the ability. Comes-into-play
// abilities are recognised by this condition's type id.
class piece_is_ability_owner : public condition {
public:
    piece_is_ability_owner();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;

    // The test itself, inline for the piece filter's loop.
    static bool holds(const ability* source, const piece* candidate) {
        return source != nullptr && source->owner == candidate;
    }
};
