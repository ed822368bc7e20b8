/*
 * Apply pushes the init entry; undo returns the top entry to the game's pool of group lists and
 * pops it, skipping an empty stack.
 */
#include "journal/state_change_push_stack.h"

#include "game/game_state.h"

void state_change_push_stack::init(std::vector<action_group_list*>* stack_, action_group_list* entry_) {
    stack = stack_;
    entry = entry_;
}

void state_change_push_stack::apply(game_state*) { stack->push_back(entry); }

void state_change_push_stack::undo(game_state* game) {
    if (stack->empty()) return;
    game->release_group_list(stack->back());
    stack->pop_back();
}
