#pragma once

#include "conditions/condition.h"

// The piece's controller is the side that lost the initiative this turn.
// Not the negation of piece_controller_has_initiative: while the initiative
// is undecided, both answer false.
// The ability is not read and may be null.
class piece_controller_does_not_have_initiative : public condition {
public:
    piece_controller_does_not_have_initiative();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
