/*
 * Declares a text record that keeps both old and new text as its own strings, so undo does not
 * depend on the target's later changes.
 */
#pragma once

#include <string>

#include "journal/state_change.h"

// Journal record of one text variable.
class state_change_string : public state_change {
public:
    std::string* target;
    std::string old_value;
    std::string new_value;

    state_change_string() : state_change(STATE_CHANGE_STRING), target(nullptr) {}

    void init(std::string* target_, const std::string& value);
    void apply(game_state*) override;
    void undo(game_state*) override;
};
