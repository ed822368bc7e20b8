#pragma once

#include "conditions/condition.h"

// Some piece standing in one of the 25 cells passes the filter. Pieces off
// the board are not tested at all. The ability is only handed on to the
// filter. Unless a listening ability-use tally hears the filter, the cells'
// piece lists are walked, only those near the ability's piece for a filter
// holding the local-or-adjacent test.
class match_piece_in_play : public condition {
public:
    // The piece filter, all-of. The list holds the pointers, never the
    // conditions.
    condition_list piece_conditions;

    explicit match_piece_in_play(const condition_list& piece_conditions);
    ~match_piece_in_play() override;
    bool test_situation(game_state* game, ability* source) override;
};
