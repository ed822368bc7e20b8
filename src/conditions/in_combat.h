#pragma once

#include "conditions/condition.h"

// A strike's combat is running: from the choice of the strike's cell to the
// end of its regular attack, deathblows and attacks made during it
// included. A special attack outside a strike is no combat.
class in_combat : public condition {
public:
    in_combat();
    bool test_situation(game_state* game, ability* source) override;
};
