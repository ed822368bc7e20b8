#pragma once

#include "calculations/calculation.h"

// The current initiative value (the initiative roll of this turn, -1 before
// it, under the initiative rules; not clamped) of the controller of the
// piece handed in, or, with nothing handed in, of the controller of the
// asking ability's piece. 0 without the asking ability, its piece or a
// controller, or when something other than a piece is handed in.
class initiative_value : public calculation {
public:
    initiative_value();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;

    // The player meant: as described above, or null.
    static player* player_meant(ability* source, const calculation_extra& extra);
};
