#pragma once

#include "conditions/condition.h"

// The piece currently shows the aspect val (an ASPECT_* value), as the
// aspect rule hooks give its aspects now. ASPECT_NONE stands for a piece
// showing no aspect at all. The ability is not read.
class piece_is_of_aspect : public condition {
public:
    // An ASPECT_* value.
    int val;

    explicit piece_is_of_aspect(int val);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
