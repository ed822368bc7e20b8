#pragma once

#include "conditions/condition.h"

// Another creature controlled by whoever controls the ability's piece now,
// wherever it stands.
class piece_is_ally : public condition {
public:
    piece_is_ally();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
