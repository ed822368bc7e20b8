#pragma once

#include "conditions/condition.h"

// The zone is one of the 25 cells of the board, never a reserves, graveyard
// or out-of-play zone.
class zone_is_in_oskelscape : public condition {
public:
    zone_is_in_oskelscape();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
