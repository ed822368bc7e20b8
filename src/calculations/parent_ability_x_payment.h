#pragma once

#include "calculations/calculation.h"

// The X last paid for the composite ability that holds the asking one, plus
// additional; -1 + additional before any X. 0 when there is no asking
// ability or parent, or the parent is not an activated ability.
class parent_ability_x_payment : public calculation {
public:
    int additional;

    explicit parent_ability_x_payment(int additional);
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
