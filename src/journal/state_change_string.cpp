/*
 * Apply saves the target's text before writing the new one; undo writes the saved text back.
 */
#include "journal/state_change_string.h"

void state_change_string::init(std::string* target_, const std::string& value) {
    target = target_;
    new_value = value;
}

void state_change_string::apply(game_state*) {
    old_value = *target;
    *target = new_value;
}

void state_change_string::undo(game_state*) { *target = old_value; }
