#pragma once

#include "conditions/condition.h"

// The piece lies in either graveyard, whoever owns or controls it.
class piece_in_graveyard : public condition {
public:
    piece_in_graveyard();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
