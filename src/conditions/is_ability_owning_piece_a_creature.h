#pragma once

#include "conditions/condition.h"

// The ability's piece is a creature now; effects may change that.
// False without an ability.
class is_ability_owning_piece_a_creature : public condition {
public:
    is_ability_owning_piece_a_creature();
    bool test_situation(game_state* game, ability* source) override;
};
