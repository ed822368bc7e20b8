/*
 * Grants static abilities to one piece for a while. init or init_list stores the abilities and the
 * piece's incarnation and clears applied. execute applies the non-persistent abilities, registers
 * hook_function in the static-ability list's modify layer and sets applied. expire undoes those
 * steps only when applied is set. While the hook is registered, it lists the abilities for the
 * piece only during the stay remembered at init.
 */
#include "effects/effect_gain_static_abilities.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_gain_static_abilities::effect_gain_static_abilities() : incarnation(0), applied(false) {
    type_id = class_type_id;
    description = "Gain static abilities";
    hook_function = [this](std::vector<static_ability*>& current, game_state* game, ::piece* p) {
        return hook(current, game, p);
    };
}

void effect_gain_static_abilities::init(::player* controller, action* source_, static_ability* ability,
                                        ::piece* piece_, bool owns) {
    init_grant(controller, source_, piece_, owns);
    incarnation = piece_->incarnation;
    // applied starts false, so an expire that comes before any execute does nothing.
    applied = false;
    abilities.push_back(ability);
}

void effect_gain_static_abilities::init_list(::player* controller, action* source_,
                                             const std::vector<static_ability*>& list, ::piece* piece_,
                                             bool owns) {
    init_grant(controller, source_, piece_, owns);
    incarnation = piece_->incarnation;
    applied = false;
    abilities.assign(list.begin(), list.end());
}

bool effect_gain_static_abilities::execute(game_state* game, action_group_list&) {
    for (static_ability* a : abilities) {
        // Persistent abilities are left as they are. Only the others are applied here and
        // unapplied in expire.
        if (!a->persistent) a->apply(game);
    }
    register_hook(game, game->static_abilities_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    game->journal_set_bool(&applied, true);
    return false;
}

void effect_gain_static_abilities::expire(game_state* game, int) {
    // Without this check, expire would unregister a hook and unapply abilities that were never put
    // in force.
    if (!applied) return;
    unregister_hook(game, game->static_abilities_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    game->journal_set_bool(&applied, false);
    for (static_ability* a : abilities) {
        if (!a->persistent) a->unapply(game);
    }
}

bool effect_gain_static_abilities::hook(std::vector<static_ability*>& current, game_state* game, ::piece* p) {
    if (p != piece || p->incarnation != incarnation) return false;
    for (static_ability* a : abilities) {
        // The controller is read on each call, so after a change of control the abilities act for
        // the new controller.
        a->set_player(game, piece->controller);
        current.push_back(a);
    }
    return true;
}
