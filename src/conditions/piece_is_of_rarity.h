#pragma once

#include "conditions/condition.h"

// The piece's definition gives it the rarity (a RARITY_* value;
// RARITY_UNKNOWN for a piece whose file names no known rarity).
// The game, the ability and where the piece stands play no part.
class piece_is_of_rarity : public condition {
public:
    // The type id; no CONDITION_TYPE_* name stands for it.
    static constexpr int class_type_id = 159;

    // Stored as given, without a range check.
    int rarity;

    explicit piece_is_of_rarity(int rarity);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
