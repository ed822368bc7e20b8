#pragma once

#include "conditions/condition.h"

// Every zone passes, on or off the board.
class zone_any : public condition {
public:
    zone_any();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
