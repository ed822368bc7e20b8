#pragma once

#include "calculations/calculation.h"
#include "conditions/condition.h"

// num for every whole group of multiple pieces the filter accepts: with num
// 1 and multiple 2, three pieces give 1 and four give 2. The division
// truncates toward zero and comes first; a multiple of 0 gives 0.
class num_per_multiple_match_pieces : public calculation {
public:
    condition_list piece_conditions;
    int num;
    int multiple;

    num_per_multiple_match_pieces(const condition_list& piece_conditions, int num, int multiple);
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
