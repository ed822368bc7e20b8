#pragma once

#include "journal/state_change.h"

class phase_sequence;

// Steps of a phase record.
enum phase_change_step {
    PHASE_CHANGE_RESTART = 6,    // restart at the first phase
    PHASE_CHANGE_NEXT_PHASE = 7  // enter the next phase
};

// Journal record of a move of the phase sequence. Undo only puts the old
// position back: whatever entering the phase changed was recorded after this
// record and has been undone before it.
class state_change_phase : public state_change {
public:
    phase_sequence* target;
    int step;
    int old_index;

    state_change_phase() : state_change(STATE_CHANGE_PHASE), target(nullptr), step(0), old_index(0) {}

    void init(int step_, phase_sequence* target_);
    void apply(game_state* game) override;
    void undo(game_state* game) override;
};
