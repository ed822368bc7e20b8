#pragma once

// Walking one layer of a hook list: every callable of the layer is called in
// order with the same arguments. The walk goes by position and reads the
// size afresh each step; a hook never changes a list directly (only journal
// records do), so the layer stays as it was for the whole walk.

#include <cstddef>
#include <vector>

#include "game/ability_use_tally.h"

// Calls every hook of the layer with the answer slot, the game and the
// list's own arguments; answers whether at least one returned true. Each
// answer is told to the game's ability-use tally, when it keeps one.
template <typename Hook, typename Slot, typename... Args>
bool call_every_hook(const std::vector<Hook*>& layer, Slot&& slot, game_state* game, Args&&... args) {
    bool answered = false;
    for (std::size_t i = 0; i < layer.size(); ++i) {
        if ((*layer[i])(slot, game, args...)) {
            answered = true;
            note_hook_answer(game, layer[i]);
        }
    }
    return answered;
}
