#pragma once

// Registration and removal of hook callables. Both are journal records, so
// undoing the frame that made them takes them back.

#include <algorithm>

#include "game/ability_use_tally.h"
#include "game/game_state.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/state_change_vector_hook.h"

// Records a change of the layer, in a record from the game state's spare
// stack of the callable type, or a new one while that stack is empty.
template <typename Hook>
void record_hook_change(game_state* game, int op, typename hook_list<Hook>::layer_type* layer, Hook* hook) {
    state_change* spare = game->take_hook_record(hook_record_slot<Hook>());
    state_change_vector_hook<Hook>* record = spare != nullptr ? static_cast<state_change_vector_hook<Hook>*>(spare)
                                                              : new state_change_vector_hook<Hook>();
    record->init(op, layer, hook);
    game->record_change(record);
}

// Appends the callable to the layer of the list.
template <typename Hook>
void register_hook(game_state* game, hook_list<Hook>& list, int layer, Hook* hook) {
    record_hook_change(game, STATE_CHANGE_OP_ADD, &list.layers[layer], hook);
}

// Removes the first registration of the callable from the layer; a callable
// that is not there leaves the layer unchanged.
template <typename Hook>
void unregister_hook(game_state* game, hook_list<Hook>& list, int layer, Hook* hook) {
    record_hook_change(game, STATE_CHANGE_OP_REMOVE, &list.layers[layer], hook);
}

// The same on behalf of the object that owns the callable (an effect or a
// pooled action): the registration also holds the owner, so that the game
// state does not hand it out again while the hook is in force.
template <typename Hook>
void register_hook(game_state* game, hook_list<Hook>& list, int layer, Hook* hook, action* owner) {
    register_hook(game, list, layer, hook);
    note_hook_owner(game, hook, owner);
    game->hold_object(owner);
}

// Removes the owner's registration and, when there was one, its hold.
template <typename Hook>
void unregister_hook(game_state* game, hook_list<Hook>& list, int layer, Hook* hook, action* owner) {
    const typename hook_list<Hook>::layer_type& entries = list.layers[layer];
    bool registered = std::find(entries.begin(), entries.end(), hook) != entries.end();
    unregister_hook(game, list, layer, hook);
    if (registered) game->drop_hold(owner);
}
