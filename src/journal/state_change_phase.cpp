/*
 * Apply saves the sequence's current index, then restarts it or enters the next phase as step
 * says; undo writes that index back.
 */
#include "journal/state_change_phase.h"

#include "turns/phase_sequence.h"

void state_change_phase::init(int step_, phase_sequence* target_) {
    step = step_;
    target = target_;
}

void state_change_phase::apply(game_state* game) {
    old_index = target->current;
    if (step == PHASE_CHANGE_RESTART) {
        target->restart();
    } else if (step == PHASE_CHANGE_NEXT_PHASE) {
        target->enter_next_phase(game);
    }
}

void state_change_phase::undo(game_state*) { target->current = old_index; }
