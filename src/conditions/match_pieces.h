#pragma once

#include "conditions/condition.h"

// The pieces of both warbands, wherever they stand, that pass the piece
// filter number num_to_match exactly (exact_num_match) or at least. The
// ability is only handed on to the filter.
class match_pieces : public condition {
public:
    // The number of pieces asked for.
    int num_to_match;
    // Exactly that number, rather than at least.
    bool exact_num_match;
    // The piece filter, all-of. The list holds the pointers, never the
    // conditions.
    condition_list piece_conditions;

    match_pieces(int num_to_match, bool exact_num_match, const condition_list& piece_conditions);
    ~match_pieces() override;
    bool test_situation(game_state* game, ability* source) override;
};
