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

namespace {

// The piece's own abilities of a kind, then the grants of layer 1 and the
// losses of layer 3, each hook changing the list in place.
template <typename Hook, typename Ability>
void run_ability_list(hook_list<Hook>& list, game_state* game, piece* p, const std::vector<Ability*>& own,
                      std::vector<Ability*>& out) {
    out.assign(own.begin(), own.end());
    for (Hook* hook : list.layers[HOOK_LAYER_MODIFY]) (*hook)(out, game, p);
    for (Hook* hook : list.layers[HOOK_LAYER_FINAL]) (*hook)(out, game, p);
}

}  // namespace

void run_activated_abilities_modifiers(hook_list<activated_list_piece_hook>& list, game_state* game, piece* p,
                                       std::vector<activated_ability*>& out) {
    run_ability_list(list, game, p, p->activated_abilities, out);
}

void run_triggered_abilities_modifiers(hook_list<triggered_list_piece_hook>& list, game_state* game, piece* p,
                                       std::vector<triggered_ability*>& out) {
    run_ability_list(list, game, p, p->triggered_abilities, out);
}

void run_static_abilities_modifiers(hook_list<static_list_piece_hook>& list, game_state* game, piece* p,
                                    std::vector<static_ability*>& out) {
    run_ability_list(list, game, p, p->static_abilities, out);
}
