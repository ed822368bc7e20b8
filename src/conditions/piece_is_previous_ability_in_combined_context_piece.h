#pragma once

#include "conditions/condition.h"

// The piece is the context piece of the first part, in list order, of the
// combined ability holding this one whose type differs from this ability's.
// The part is found by type, not by position: it may stand after this one.
// No piece passes without a combined parent holding a part of another type.
class piece_is_previous_ability_in_combined_context_piece : public condition {
public:
    piece_is_previous_ability_in_combined_context_piece();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
