#pragma once

#include "conditions/condition.h"

// The zone is the one the reference piece stands in (on or off the board) or
// a cell orthogonally next to the reference piece's cell.
class zone_is_local_or_adjacent_to_reference : public condition {
public:
    zone_is_local_or_adjacent_to_reference();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
