#pragma once

#include "conditions/condition.h"

// It is the first action phase of the piece's controller: PHASE_ID_ACTION1_P1
// for the turn's first player, PHASE_ID_ACTION1_P2 for anyone else. The
// second action phases of both sides never count.
// The ability is not read and may be null.
class piece_check_controller_action_phase : public condition {
public:
    piece_check_controller_action_phase();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
