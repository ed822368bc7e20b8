#pragma once

#include "conditions/condition.h"

// The ability's piece stands in a scoring cell of its current controller's
// side. Zones off the board never score.
// False without an ability.
class in_scoring_cell : public condition {
public:
    in_scoring_cell();
    bool test_situation(game_state* game, ability* source) override;
};
