#include "journal/hooks/value_hook_runners.h"

#include "game/piece.h"

int run_spawn_cost_modifiers(hook_list<int_piece_zone_hook>& list, game_state* game, piece* p, zone* z) {
    int value = 0;
    bool answered = false;
    for (int_piece_zone_hook* hook : list.layers[HOOK_LAYER_REPLACE]) {
        if ((*hook)(&value, game, p, z))
            answered = true;
    }
    if (!answered)
        value = p->spawn_cost;
    for (int layer = HOOK_LAYER_MODIFY; layer <= HOOK_LAYER_FINAL; ++layer) {
        for (int_piece_zone_hook* hook : list.layers[layer])
            (*hook)(&value, game, p, z);
    }
    return value < 0 ? 0 : value;
}
