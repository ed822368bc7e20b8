#pragma once

#include "conditions/condition.h"

// With score -1: the zone counts as a scoring cell for the player, as the
// game's scoring-cell masks say (so a cell an effect claims counts); false
// without a player. With any other score: the zone's conquest value for
// either side equals the score, whoever asks and whether it scores or not;
// the off-board zones have conquest value 0.
class zone_is_scoring_cell : public condition {
public:
    // -1 for any scoring cell of the player, else a conquest value.
    int score;

    explicit zone_is_scoring_cell(int score);
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
