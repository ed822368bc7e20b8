#pragma once

#include "conditions/condition.h"

// The zone is strictly fewer orthogonal steps from the reference piece's cell
// than the subject's cell is. All three must be cells of the board.
class zone_is_closer : public condition {
public:
    zone_is_closer();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
