#pragma once

#include "conditions/condition.h"

// The zone is a cell of the spawn row of whoever controls the ability's piece
// now: Silver's row when that is the game's Silver player, Gold's for anyone
// else. A row leaves out its side's portal. False without an ability.
class zone_is_in_spawn_row_of_ability_owners_controller : public condition {
public:
    zone_is_in_spawn_row_of_ability_owners_controller();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
