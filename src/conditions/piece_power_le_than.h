#pragma once

#include "conditions/condition.h"

// The piece's current power (as the power rule hooks give it now, never below 0)
// is at most val. The ability is not read.
class piece_power_le_than : public condition {
public:
    // The number compared with. An ability that made the condition may change
    // it through the journal, so it keeps its address for the condition's life.
    int val;

    explicit piece_power_le_than(int val);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
