#pragma once

#include "calculations/calculation.h"

// The X last paid for the asking ability, plus additional. An ability never
// paid an X has -1, so it gives additional - 1; the X is kept after the
// resolution until the next X payment or an undo. 0 when the asking
// ability is missing or is not an activated ability.
class ability_x_payment : public calculation {
public:
    int additional;

    explicit ability_x_payment(int additional);
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
