#pragma once

#include "conditions/condition.h"

// The current controller of the ability's piece controls num_to_match of
// the pieces that pass the filter, exactly (exact_num_match) or at least,
// and its opponent controls none of them. False without an ability.
class control_match_pieces : public condition {
public:
    // The number of pieces asked for.
    int num_to_match;
    // Exactly that number, rather than at least.
    bool exact_num_match;
    // The piece filter, all-of. The list holds the pointers, never the
    // conditions.
    condition_list piece_conditions;

    control_match_pieces(int num_to_match, bool exact_num_match, const condition_list& piece_conditions);
    ~control_match_pieces() override;
    bool test_situation(game_state* game, ability* source) override;
};
