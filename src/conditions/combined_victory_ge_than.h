#pragma once

#include "conditions/condition.h"

// Both sides together hold at least val victory points. The sum is the
// same for either side's abilities; without an ability there is no side to
// ask for, and the answer is false.
class combined_victory_ge_than : public condition {
public:
    // The least number of victory points of both sides together.
    int val;

    explicit combined_victory_ge_than(int val);
    bool test_situation(game_state* game, ability* source) override;
};
