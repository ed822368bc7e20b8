#pragma once

#include <vector>

#include "journal/state_change.h"

class action_group;
class action_group_list;

// Journal record of a pop of the resolution stack. The pop itself happens in
// pop(), which keeps a copy of the popped entry's groups; undo gives the
// entry those groups back and pushes it again.
class state_change_pop_stack : public state_change {
public:
    std::vector<action_group_list*>* stack;
    std::vector<action_group*> saved;
    action_group_list* entry;

    state_change_pop_stack() : state_change(STATE_CHANGE_POP_STACK), stack(nullptr), entry(nullptr) {}

    void init(std::vector<action_group_list*>* stack_);
    action_group_list* pop();
    void undo(game_state* game) override;
};
