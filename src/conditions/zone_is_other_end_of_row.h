#pragma once

#include "conditions/condition.h"

// The zone is the cell of the same number at the other edge letter from the
// subject's cell (A3 and E3). Never for the letters B to D nor for a subject
// off the board.
class zone_is_other_end_of_row : public condition {
public:
    zone_is_other_end_of_row();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
