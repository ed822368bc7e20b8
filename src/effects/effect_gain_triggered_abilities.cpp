/*
 * Grants triggered abilities to one piece for a while. init or init_list stores the abilities and
 * the piece's incarnation and clears applied. execute registers hook_function in the
 * triggered-ability list's modify layer and sets applied, and expire removes the hook only when
 * applied is set. The effect applies nothing itself. While the hook is registered, it lists the
 * abilities for the piece during the remembered stay, setting each ability's player first.
 */
#include "effects/effect_gain_triggered_abilities.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_gain_triggered_abilities::effect_gain_triggered_abilities() : incarnation(0), applied(false) {
    type_id = class_type_id;
    description = "Gain triggered abilities";
    // A hook_call object is stored instead of a lambda, so the callable in the hook list has a
    // named type.
    hook_function = hook_call{this};
}

void effect_gain_triggered_abilities::init(::player* controller, action* source_, triggered_ability* ability,
                                           ::piece* piece_, bool owns) {
    init_grant(controller, source_, piece_, owns);
    incarnation = piece_->incarnation;
    applied = false;
    abilities.push_back(ability);
}

void effect_gain_triggered_abilities::init_list(::player* controller, action* source_,
                                                const std::vector<triggered_ability*>& list, ::piece* piece_,
                                                bool owns) {
    init_grant(controller, source_, piece_, owns);
    incarnation = piece_->incarnation;
    applied = false;
    abilities.assign(list.begin(), list.end());
}

bool effect_gain_triggered_abilities::execute(game_state* game, action_group_list&) {
    register_hook(game, game->triggered_abilities_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    game->journal_set_bool(&applied, true);
    return false;
}

void effect_gain_triggered_abilities::expire(game_state* game, int) {
    // applied is false from init until execute runs, so expiring an effect that never executed
    // leaves the hook list alone.
    if (!applied) return;
    unregister_hook(game, game->triggered_abilities_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    game->journal_set_bool(&applied, false);
}

bool effect_gain_triggered_abilities::hook(std::vector<triggered_ability*>& current, game_state* game,
                                           ::piece* p) {
    // If the piece has re-entered play since init, its incarnation differs and it no longer lists
    // the abilities.
    if (p != piece || p->incarnation != incarnation) return false;
    for (triggered_ability* a : abilities) {
        // The controller is read on each call, so the abilities follow a change of control.
        a->set_player(game, piece->controller);
        current.push_back(a);
    }
    return true;
}
