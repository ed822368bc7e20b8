#pragma once

#include "calculations/calculation.h"

// The damage the faces rolled by the current strike's attack show ("1",
// "2" and "3" count their number, other faces nothing), without the rules
// that change the damage counted from dice. 0 outside a strike.
class rolled_combat_damage : public calculation {
public:
    rolled_combat_damage();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
