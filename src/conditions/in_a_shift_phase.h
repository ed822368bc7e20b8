#pragma once

#include "conditions/condition.h"

// The current action phase is being used for shifting: its acting player
// has declared shifting for it. False until the declaration, after a
// declared strike, and outside the four action phases. Whose ability asks
// plays no part.
class in_a_shift_phase : public condition {
public:
    in_a_shift_phase();
    bool test_situation(game_state* game, ability* source) override;
};
