#pragma once

#include "conditions/condition.h"

// The conquest phase is running.
class in_conquest_phase : public condition {
public:
    in_conquest_phase();
    bool test_situation(game_state* game, ability* source) override;
};
