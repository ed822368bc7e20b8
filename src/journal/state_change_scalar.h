#pragma once

#include "journal/state_change.h"

// The common form of the records that change one value: apply saves the
// value at the target and writes the new one, undo writes the saved value
// back.
template <typename T, int Kind>
class state_change_scalar : public state_change {
public:
    T* target;
    T old_value;
    T new_value;

    state_change_scalar() : state_change(Kind), target(nullptr), old_value(), new_value() {}

    void init(T* target_, T value) {
        target = target_;
        new_value = value;
    }

    void apply(game_state*) override {
        old_value = *target;
        *target = new_value;
    }

    void undo(game_state*) override { *target = old_value; }
};
