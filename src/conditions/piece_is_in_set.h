#pragma once

#include "conditions/condition.h"

// The piece's definition places it in the set (a SET_* value; SET_UNKNOWN
// for a piece whose file names no known set).
// The game, the ability and where the piece stands play no part.
class piece_is_in_set : public condition {
public:
    // The type id; no CONDITION_TYPE_* name stands for it.
    static constexpr int class_type_id = 158;

    // Stored as given, without a range check.
    int set;

    explicit piece_is_in_set(int set);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
