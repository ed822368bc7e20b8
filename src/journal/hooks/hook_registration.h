#pragma once

// Registration and removal of hook callables. Both are journal records, so
// undoing the frame that made them takes them back.

#include "game/game_state.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/state_change_vector_hook.h"

// Appends the callable to the layer of the list.
template <typename Hook>
void register_hook(game_state* game, hook_list<Hook>& list, int layer, Hook* hook) {
    game->record_change(new state_change_vector_hook<Hook>(STATE_CHANGE_OP_ADD, &list.layers[layer], hook));
}

// Removes the first registration of the callable from the layer; a callable
// that is not there leaves the layer unchanged.
template <typename Hook>
void unregister_hook(game_state* game, hook_list<Hook>& list, int layer, Hook* hook) {
    game->record_change(new state_change_vector_hook<Hook>(STATE_CHANGE_OP_REMOVE, &list.layers[layer], hook));
}
