#pragma once

#include "calculations/calculation.h"

// The printed spawn cost of the piece chosen by the first part, in list
// order, of the combined ability holding the asking one whose type is the
// asking ability's own: an earlier part of the same type when there is one,
// else the asking ability itself. 0 when that part has chosen no piece, or
// without a combined parent holding such a part.
class previous_ability_in_combined_context_piece_spawn_cost : public calculation {
public:
    previous_ability_in_combined_context_piece_spawn_cost();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
