#pragma once

#include "abilities/framework/triggered_ability.h"

// Chaos Drive: at the start of its controller's own spawn phase, the owner
// creature rolls a d6 and moves one cell as its controller sees the board:
// forward on 1 or 2, right on 3 or 4, left on 5 or 6. Off the board, into a
// refused cell, or when the owner may not move, it stays (an owner that may
// not move does not roll).
class chaos_drive : public triggered_ability {
public:
    explicit chaos_drive(piece* owner);

    // The owner is in play, and the phase entered is its controller's spawn
    // phase of this turn.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Rolls and offers the one move, if any; one step, always false.
    bool resolve(game_state* game) override;
};
