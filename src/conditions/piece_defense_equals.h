#pragma once

#include "conditions/condition.h"

// The piece's current defense (as the defense rule hooks give it now, never below 1)
// is exactly val. The ability is not read.
class piece_defense_equals : public condition {
public:
    // The number compared with. An ability that made the condition may change
    // it through the journal, so it keeps its address for the condition's life.
    int val;

    explicit piece_defense_equals(int val);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
