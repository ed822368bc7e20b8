#pragma once

#include "conditions/condition.h"

// The zone is the cell of the strike in progress. While no strike runs no
// zone passes, even during an attack that an ability started on its own.
class zone_is_current_combat_cell : public condition {
public:
    zone_is_current_combat_cell();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
