#pragma once

#include "conditions/condition.h"

// The piece stands on the board or lies in either graveyard; reserves and
// out of play do not count.
class piece_in_play_or_graveyard : public condition {
public:
    piece_in_play_or_graveyard();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
