#pragma once

#include "journal/state_change.h"

// The common form of the records that change one value. The record keeps
// one value: the new one until apply writes it to the target, then the
// one it overwrote, which undo writes back. Declared before the target, an
// int or bool value takes the room the base leaves after its kind, so that
// such a record is three words.
template <typename T, int Kind>
class state_change_scalar : public state_change {
public:
    T value;
    T* target;

    state_change_scalar() : state_change(Kind), value(), target(nullptr) {}

    void init(T* target_, T new_value) {
        target = target_;
        value = new_value;
    }

    void apply(game_state*) override {
        const T overwritten = *target;
        *target = value;
        value = overwritten;
    }

    void undo(game_state*) override { *target = value; }
};
