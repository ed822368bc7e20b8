/*
 * Builds the go-on option, which keeps only a chooser and a label and shows the label as its text.
 */
#include "actions/action_continue_on.h"

action_continue_on::action_continue_on() { type_id = class_type_id; }

void action_continue_on::init(::player* chooser, const std::string& label) {
    player = chooser;
    parent = nullptr;
    text = label;
}

std::string action_continue_on::to_string() const { return text; }
