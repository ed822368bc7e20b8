#pragma once

#include "conditions/condition.h"

// No piece passes. The game, the ability and where the piece stands play no
// part.
class piece_none : public condition {
public:
    // The type id; no CONDITION_TYPE_* name stands for it.
    static constexpr int class_type_id = 189;

    piece_none();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
