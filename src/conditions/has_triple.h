#pragma once

#include "conditions/condition.h"

// Exactly two other pieces of the zone of the ability's piece match it, as
// for has_pair.
// False without an ability.
class has_triple : public condition {
public:
    has_triple();
    bool test_situation(game_state* game, ability* source) override;
};
