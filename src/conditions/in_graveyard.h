#pragma once

#include "conditions/condition.h"

// The ability's piece lies in the graveyard of its current controller; the
// other side's graveyard does not count.
// False without an ability.
class in_graveyard : public condition {
public:
    in_graveyard();
    bool test_situation(game_state* game, ability* source) override;
};
