#pragma once

#include "conditions/condition.h"

// It is the spawn phase of the piece's controller: the first spawn phase for
// the turn's first player, the second for anyone else. Where the piece
// stands and who acts at the moment play no part.
// The ability is not read and may be null.
class piece_check_controller_spawn_phase : public condition {
public:
    piece_check_controller_spawn_phase();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
