#pragma once

#include "conditions/condition.h"

// The zone is a cell orthogonally next to the subject's cell; not that cell
// itself, not a diagonal one, never an off-board zone.
class zone_is_adjacent_to_target : public condition {
public:
    zone_is_adjacent_to_target();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
