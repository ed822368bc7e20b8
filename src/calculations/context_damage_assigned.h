#pragma once

#include "calculations/calculation.h"

// The damage amount of the damage-assigned event record handed in (after
// the assigned-damage rules); 0 when something else is handed in.
class context_damage_assigned : public calculation {
public:
    context_damage_assigned();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
