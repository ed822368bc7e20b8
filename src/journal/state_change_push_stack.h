#pragma once

#include <vector>

#include "journal/state_change.h"

class action_group_list;

// Journal record of a push on the resolution stack. Undo returns the pushed
// entry to the game state's pool of group lists and takes it off the stack.
class state_change_push_stack : public state_change {
public:
    std::vector<action_group_list*>* stack;
    action_group_list* entry;

    state_change_push_stack() : state_change(STATE_CHANGE_PUSH_STACK), stack(nullptr), entry(nullptr) {}

    void init(std::vector<action_group_list*>* stack_, action_group_list* entry_);
    void apply(game_state* game) override;
    void undo(game_state* game) override;
};
