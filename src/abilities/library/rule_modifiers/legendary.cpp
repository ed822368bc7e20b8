/*
 * Makes a named miniature unique in a warband through one hook in the per-miniature warband limit
 * list. bind fills the lambda and registers it at once, and the empty enable and disable leave it
 * registered.
 */
#include "abilities/library/rule_modifiers/legendary.h"

#include <utility>

#include "abilities/catalogue/ability_types.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "journal/hooks/hook_list.h"

legendary::legendary(piece* owner_, const std::string& name_)
    : static_ability(ABILITY_TYPE_LEGENDARY, owner_), name(name_) {
    desc = "Legendary";
    desc_long = "A warband may hold only one miniature named " + name + ".";
    persistent = true;
}

void legendary::bind(game_state* game, const std::vector<piece*>&) {
    hook_function = [this](int* weight, game_state* g, piece* candidate, piece_list warband, piece_list accepted) {
        // The two piece lists arrive by value and are moved into hook, which ignores them.
        return hook(weight, g, candidate, std::move(warband), std::move(accepted));
    };
    apply(game);
}

void legendary::enable(game_state*, ::zone*, ::zone*, bool) {}

void legendary::disable(game_state*, ::zone*) {}

void legendary::apply(game_state* game) {
    add_hook(game, game->warband_mini_limit_modifiers, HOOK_LAYER_REPLACE, &hook_function);
}

void legendary::unapply(game_state* game) {
    remove_hook(game, game->warband_mini_limit_modifiers, HOOK_LAYER_REPLACE, &hook_function);
}

bool legendary::hook(int* weight, game_state* game, piece* candidate, piece_list, piece_list) {
    if (!is_active(game) || !can_use(game)) return false;
    // Every other candidate gets no answer from this hook.
    if (candidate != owner) return false;
    *weight = warband_miniature_limit_type;
    return true;
}
