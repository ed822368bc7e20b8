#pragma once

#include "conditions/condition.h"

// The zone is a cell of the reference piece's letter, its own cell included.
// For a reference piece off the board only its own zone passes.
class zone_is_in_same_column_as_reference : public condition {
public:
    zone_is_in_same_column_as_reference();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
