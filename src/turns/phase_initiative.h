#pragma once

#include "turns/phase.h"

// The first phase of every turn: both players roll the initiative die until
// the first player of the turn is decided.
class phase_initiative : public phase {
public:
    action_group* handle(game_state* game, phase_step step) override;
    // Whether the rolls decide the turn's first player, so that the phase
    // may end: both players have rolled; in the first turn neither value is
    // 1 and they differ; later, the values differ or, on equal values, the
    // victory points do.
    bool initiative_decided(game_state* game);
};
