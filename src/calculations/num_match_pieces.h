#pragma once

#include "calculations/calculation.h"
#include "conditions/condition.h"

// How many pieces of both warbands, wherever they stand, the piece filter
// accepts with the asking ability. An empty filter accepts every piece.
class num_match_pieces : public calculation {
public:
    condition_list piece_conditions;

    explicit num_match_pieces(const condition_list& piece_conditions);
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
