#pragma once

#include "conditions/condition.h"

// The zone is the reserves of whoever controls the ability's piece now. False
// without an ability.
class zone_is_controllers_reserves : public condition {
public:
    zone_is_controllers_reserves();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
