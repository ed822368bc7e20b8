#pragma once

#include "conditions/condition.h"

// The opposite of piece_is_of_aspect: the piece does not currently show the
// aspect val (an ASPECT_* value); with ASPECT_NONE, it shows some aspect.
// The ability is not read.
class piece_is_not_of_aspect : public condition {
public:
    // An ASPECT_* value.
    int val;

    explicit piece_is_not_of_aspect(int val);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
