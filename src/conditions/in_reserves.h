#pragma once

#include "conditions/condition.h"

// The ability's piece lies in the reserves of its current controller; the
// other side's reserves do not count.
// False without an ability.
class in_reserves : public condition {
public:
    in_reserves();
    bool test_situation(game_state* game, ability* source) override;
};
