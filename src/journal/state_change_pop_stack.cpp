/*
 * Init clears entry so that undo does nothing unless pop() ran; pop() does the pop itself and
 * copies the popped entry's groups for undo.
 */
#include "journal/state_change_pop_stack.h"

#include "game/action_group_list.h"

void state_change_pop_stack::init(std::vector<action_group_list*>* stack_) {
    stack = stack_;
    entry = nullptr;
}

action_group_list* state_change_pop_stack::pop() {
    entry = stack->back();
    stack->pop_back();
    saved.assign(entry->begin(), entry->end());
    return entry;
}

void state_change_pop_stack::undo(game_state*) {
    if (entry == nullptr) return;
    entry->assign(saved.begin(), saved.end());
    stack->push_back(entry);
}
