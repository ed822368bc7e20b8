#include "journal/hooks/list_hook_runners.h"

#include "game/piece.h"

void run_aspect_modifiers(hook_list<int_list_piece_hook>& list, game_state* game, piece* p, std::vector<int>& out) {
    bool answered = false;
    for (int_list_piece_hook* hook : list.layers[HOOK_LAYER_REPLACE]) {
        if ((*hook)(out, game, p))
            answered = true;
    }
    if (!answered)
        out.assign(p->aspects.begin(), p->aspects.end());
    for (int_list_piece_hook* hook : list.layers[HOOK_LAYER_MODIFY])
        (*hook)(out, game, p);
}
