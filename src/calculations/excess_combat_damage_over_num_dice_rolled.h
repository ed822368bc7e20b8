#pragma once

#include "calculations/calculation.h"

// How far the damage the current strike's faces show exceeds the attack's
// counted number of dice (which abilities may have changed since the
// roll); never below 0, and 0 outside a strike.
class excess_combat_damage_over_num_dice_rolled : public calculation {
public:
    excess_combat_damage_over_num_dice_rolled();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
