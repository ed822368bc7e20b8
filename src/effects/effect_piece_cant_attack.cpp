/*
 * Bars one piece from any proposed set of attackers. execute puts the hook into the restrict layer
 * of the legal-attackers list, and expire takes it from the same list and layer. In between, each
 * check hands hook the whole proposed set.
 */
#include "effects/effect_piece_cant_attack.h"

#include <cassert>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"

effect_piece_cant_attack::effect_piece_cant_attack() : piece(nullptr) {
    type_id = class_type_id;
    description = "Piece cannot attack";
    hook_function = [this](bool* answer, game_state* game, const piece_list& attackers, int attack_type) {
        return hook(answer, game, attackers, attack_type);
    };
}

void effect_piece_cant_attack::init(::player* controller, ability* source_, ::piece* target) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    init_base(controller, source_);
    piece = target;
}

bool effect_piece_cant_attack::execute(game_state* game, action_group_list&) {
    register_hook(game, game->legal_attackers_checks, HOOK_LAYER_RESTRICT, &hook_function, this);
    return false;
}

void effect_piece_cant_attack::expire(game_state* game, int) {
    unregister_hook(game, game->legal_attackers_checks, HOOK_LAYER_RESTRICT, &hook_function, this);
}

bool effect_piece_cant_attack::hook(bool* answer, game_state*, const piece_list& attackers, int) {
    // A linear scan by pointer: one match is enough to make the set illegal, and an empty set is
    // passed over.
    for (const ::piece* attacker : attackers) {
        if (attacker == piece) {
            *answer = false;
            return true;
        }
    }
    return false;
}
