#pragma once

#include "calculations/calculation.h"

// The number of dice the attack handed in actually rolled: the length of
// its rolled faces (0 before the roll), not its counted number of dice. 0
// when no attack is handed in.
class num_attack_dice : public calculation {
public:
    num_attack_dice();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
