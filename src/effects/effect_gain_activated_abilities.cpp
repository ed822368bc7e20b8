/*
 * Grants a piece extra activated abilities while the effect is in force. execute puts
 * hook_function into the modify layer of the activated-abilities modifiers, and the hook appends
 * the granted list to the piece's current list. init and init_list first go through init_grant,
 * which deletes the abilities a previous use owned, so one object can be reused.
 */
#include "effects/effect_gain_activated_abilities.h"

#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"

effect_gain_activated_abilities::effect_gain_activated_abilities() {
    type_id = class_type_id;
    description = "Gain activated abilities";
    // hook_call holds this, so the object must stay at its address while its hook is registered.
    hook_function = hook_call{this};
}

void effect_gain_activated_abilities::init(::player* controller, action* source_, activated_ability* ability,
                                           ::piece* piece_, bool owns) {
    init_grant(controller, source_, piece_, owns);
    abilities.push_back(ability);
}

void effect_gain_activated_abilities::init_list(::player* controller, action* source_,
                                                const std::vector<activated_ability*>& list, ::piece* piece_,
                                                bool owns) {
    init_grant(controller, source_, piece_, owns);
    abilities.assign(list.begin(), list.end());
}

bool effect_gain_activated_abilities::execute(game_state* game, action_group_list&) {
    register_hook(game, game->activated_abilities_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    return false;
}

void effect_gain_activated_abilities::expire(game_state* game, int) {
    unregister_hook(game, game->activated_abilities_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
}

// Appends after the abilities already listed, in the order given; nothing is checked for
// duplicates, so two grants of the same ability list it twice.
bool effect_gain_activated_abilities::hook(std::vector<activated_ability*>& current, game_state*, ::piece* p) {
    if (p != piece) return false;
    current.insert(current.end(), abilities.begin(), abilities.end());
    return true;
}
