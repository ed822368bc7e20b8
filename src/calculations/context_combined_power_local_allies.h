#pragma once

#include "calculations/calculation.h"

// The current power of the other creatures in the zone of the piece handed
// in that the piece's controller controls; the piece itself, locations and
// the other side's pieces do not count. 0 without a piece in a zone.
class context_combined_power_local_allies : public calculation {
public:
    context_combined_power_local_allies();
    int evaluate(game_state* game, ability* source, const calculation_extra& extra) const override;
};
