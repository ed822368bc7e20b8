#pragma once

#include "conditions/condition.h"

// The zone is strictly fewer orthogonal steps from a fixed cell than the
// subject's cell is. The fixed cell, the zone and the subject's zone must all
// be cells of the board; an id that names no zone of the game makes every
// answer false.
class zone_is_closer_to_specific_cell : public condition {
public:
    // The ZONE_* id of the fixed cell, as the piece file gives it.
    int cell;

    explicit zone_is_closer_to_specific_cell(int cell);
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
