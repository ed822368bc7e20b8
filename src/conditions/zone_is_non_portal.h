#pragma once

#include "conditions/condition.h"

// The zone is neither side's portal. The off-board zones are never portals.
class zone_is_non_portal : public condition {
public:
    zone_is_non_portal();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
