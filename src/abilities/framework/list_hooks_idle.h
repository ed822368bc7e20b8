#pragma once

#include "journal/hooks/hook_list.h"

// Whether a piece's ability-list rule has no hook registered on the layers
// its runner visits (modify and final). The runner then hands out exactly
// the piece's printed list, and no hook is called, so a caller may read that
// list directly instead of copying it.
template <typename Hook>
bool list_hooks_idle(const hook_list<Hook>& list) {
    return list.layers[HOOK_LAYER_MODIFY].empty() && list.layers[HOOK_LAYER_FINAL].empty();
}
