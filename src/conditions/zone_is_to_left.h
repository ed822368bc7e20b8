#pragma once

#include "conditions/condition.h"

// The zone is one cell to the left of the subject's cell, as the subject's
// controller faces. Never at the board's edge nor for a subject off the board.
class zone_is_to_left : public condition {
public:
    zone_is_to_left();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
