#pragma once

#include "journal/events/event_entity.h"

class action_group;
class game_state;

// The requests a phase answers.
enum phase_step {
    PHASE_STEP_BUILD_ACTIONS = 0,  // build the phase's actions of this moment
    PHASE_STEP_ENTER = 1,          // the phase has just become current
    PHASE_STEP_EXIT = 2            // the phase is about to be left
};

// One kind of phase of a turn. One object serves every position of its kind
// in the phase sequence.
class phase : public event_entity {
public:
    virtual ~phase() {}
    virtual void init(game_state*) {}
    // For PHASE_STEP_BUILD_ACTIONS, a group of the phase's actions; null for
    // the other steps.
    virtual action_group* handle(game_state* game, phase_step step) = 0;
    virtual bool should_skip(game_state*, int) { return false; }
};
