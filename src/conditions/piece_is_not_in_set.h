#pragma once

#include "conditions/condition.h"

// The piece's definition does not place it in the set (a SET_* value): the
// opposite of piece_is_in_set.
// The game, the ability and where the piece stands play no part.
class piece_is_not_in_set : public condition {
public:
    // The type id; no CONDITION_TYPE_* name stands for it.
    static constexpr int class_type_id = 179;

    // Stored as given, without a range check.
    int set;

    explicit piece_is_not_in_set(int set);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
