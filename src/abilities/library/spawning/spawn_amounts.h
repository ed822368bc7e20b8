#pragma once

#include "calculations/calculation.h"
#include "calculations/calculation_extra.h"

class ability;
class game_state;

// The value of a spawn ability's calculation, evaluated with the ability as
// context and no extra object; an ability without one counts 0.
inline int spawn_amount(const calculation* amount, game_state* game, ability* self) {
    return amount == nullptr ? 0 : amount->evaluate(game, self, calculation_extra());
}
