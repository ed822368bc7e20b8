#pragma once

#include "conditions/condition.h"

// Every scoring cell of the side of the ability piece's current controller
// holds a piece that passes the filter, whoever controls that piece. True
// when the side has no scoring cell; an empty scoring cell is never
// satisfied. False without an ability.
class controls_match_piece_in_each_scoring_cell : public condition {
public:
    // The piece filter, all-of. The list holds the pointers, never the
    // conditions.
    condition_list piece_conditions;

    explicit controls_match_piece_in_each_scoring_cell(const condition_list& piece_conditions);
    ~controls_match_piece_in_each_scoring_cell() override;
    bool test_situation(game_state* game, ability* source) override;
};
