#pragma once

#include "conditions/condition.h"

// The opponent of the current controller of the ability's piece holds at
// least val victory points.
class opponent_victory_ge_than : public condition {
public:
    // The least number of victory points.
    int val;

    explicit opponent_victory_ge_than(int val);
    bool test_situation(game_state* game, ability* source) override;
};
