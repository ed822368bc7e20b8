#pragma once

#include "conditions/condition.h"

// The zone is any other than the one the ability's piece stands in now. False
// without an ability.
class zone_is_not_ability_piece_current_zone : public condition {
public:
    zone_is_not_ability_piece_current_zone();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
