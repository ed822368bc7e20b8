#pragma once

#include "calculations/calculation.h"
#include "conditions/condition.h"

// How many of the four aspects (valor, fear, madness, passion) the pieces
// the filter accepts show between them, by their current aspects, times the
// multiplier. It counts aspects, not pieces.
class aspect_type_count_match_pieces : public calculation {
public:
    int multiplier;
    condition_list piece_conditions;

    aspect_type_count_match_pieces(int multiplier, const condition_list& piece_conditions);
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
