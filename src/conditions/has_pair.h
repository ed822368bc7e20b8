#pragma once

#include "conditions/condition.h"

// Exactly one other piece of the zone of the ability's piece matches it
// (same name by default, as the game's match checks decide), in any zone
// and of either side.
// False without an ability.
class has_pair : public condition {
public:
    has_pair();
    bool test_situation(game_state* game, ability* source) override;
};
