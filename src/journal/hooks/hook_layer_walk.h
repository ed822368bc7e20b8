#pragma once

// Walking one layer of a hook list: every callable of the layer is called in
// order with the same arguments. The walk goes by position and reads the
// size afresh each step; a hook never changes a list directly (only journal
// records do), so the layer stays as it was for the whole walk.

#include <cstddef>
#include <vector>

// Calls every hook of the layer; answers whether at least one returned true.
template <typename Hook, typename... Args>
bool call_every_hook(const std::vector<Hook*>& layer, Args&&... args) {
    bool answered = false;
    for (std::size_t i = 0; i < layer.size(); ++i) {
        if ((*layer[i])(args...)) answered = true;
    }
    return answered;
}
