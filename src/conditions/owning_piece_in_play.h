#pragma once

#include "conditions/condition.h"

// The ability's piece stands in one of the 25 cells.
// False without an ability.
class owning_piece_in_play : public condition {
public:
    owning_piece_in_play();
    bool test_situation(game_state* game, ability* source) override;
};
