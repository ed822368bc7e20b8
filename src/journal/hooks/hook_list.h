#pragma once

#include <vector>

// The layers of a hook list, visited in this order by the runners.
enum hook_layer {
    HOOK_LAYER_REPLACE = 0,   // replaces or overrides the rule's default
    HOOK_LAYER_MODIFY = 1,    // modifies the value, or adds to the list
    HOOK_LAYER_RESTRICT = 2,  // restricts afterwards (vetoes)
    HOOK_LAYER_FINAL = 3      // final changes, applied last
};

// A rule that other rules may change: four ordered layers of hook callables.
// The layers hold addresses only; the owners of the callables keep them alive
// while they are registered. Only journal records change a layer.
template <typename Hook>
class hook_list {
public:
    typedef Hook hook_type;
    typedef std::vector<Hook*> layer_type;
    static const int layer_count = 4;

    // Built empty; destroyed last layer first, as array elements are.
    layer_type layers[layer_count];

    // Whether no layer holds a callable; a runner then answers its rule's
    // default at once. The layers themselves are asked, not a count kept
    // beside them, so the answer holds however a layer came to be as it is
    // (journal records and their undo, or a caller that fills a layer
    // directly, as a test may).
    bool empty() const {
        return layers[HOOK_LAYER_REPLACE].empty() && layers[HOOK_LAYER_MODIFY].empty() &&
               layers[HOOK_LAYER_RESTRICT].empty() && layers[HOOK_LAYER_FINAL].empty();
    }
};
