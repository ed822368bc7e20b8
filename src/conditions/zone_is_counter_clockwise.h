#pragma once

#include "conditions/condition.h"

// The zone is the next cell counter-clockwise around the ring of the subject's
// cell. Never for C3 nor for a subject off the board.
class zone_is_counter_clockwise : public condition {
public:
    zone_is_counter_clockwise();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
