#pragma once

#include "conditions/condition.h"

// Of the pieces that pass the filter, wherever they stand, the current
// controller of the ability's piece controls more than all other
// controllers together. False without an ability.
class control_more_match_pieces : public condition {
public:
    // The piece filter, all-of. The list holds the pointers, never the
    // conditions.
    condition_list piece_conditions;

    explicit control_more_match_pieces(const condition_list& piece_conditions);
    ~control_more_match_pieces() override;
    bool test_situation(game_state* game, ability* source) override;
};
