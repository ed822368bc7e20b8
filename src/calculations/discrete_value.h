#pragma once

#include "calculations/calculation.h"

// A fixed amount. The holder may change val through the journal (an int
// change record), so that undoing restores the old amount.
class discrete_value : public calculation {
public:
    int val;

    explicit discrete_value(int val);
    // val, whatever the ability and extra.
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
