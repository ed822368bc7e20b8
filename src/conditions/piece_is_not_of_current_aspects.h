#pragma once

#include "conditions/condition.h"

// The piece shows none of the aspects the asking ability's piece currently
// shows (both as the aspect rule hooks give them now). When the ability's
// piece shows no aspect, every piece passes. Without an ability or without
// its piece, no piece passes.
class piece_is_not_of_current_aspects : public condition {
public:
    piece_is_not_of_current_aspects();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
