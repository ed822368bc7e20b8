#pragma once

#include "conditions/condition.h"

// The zone does not count as a scoring cell for the player, as the game's
// scoring-cell masks say (so a cell an effect claims counts). Every off-board
// zone passes. False without a player.
class zone_is_not_scoring_cell : public condition {
public:
    zone_is_not_scoring_cell();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
