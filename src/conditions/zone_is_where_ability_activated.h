#pragma once

#include "conditions/condition.h"

// The zone is where the ability's piece stood when the ability was activated,
// wherever the piece is now. False before an activation, for an ability that
// is not activated, and without an ability.
class zone_is_where_ability_activated : public condition {
public:
    zone_is_where_ability_activated();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
