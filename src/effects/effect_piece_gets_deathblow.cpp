#include "effects/effect_piece_gets_deathblow.h"

#include <cassert>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_piece_gets_deathblow::effect_piece_gets_deathblow() : piece(nullptr), gets(false) {
    type_id = class_type_id;
    hook_function = [this](bool* answer, game_state* game, ::piece* subject) { return hook(answer, game, subject); };
}

void effect_piece_gets_deathblow::init(::player* controller, ability* source_, ::piece* target, bool gets_) {
    // A registered object stays out of the pool, so no creator gets it here;
    // so gets never changes between execute and expire.
    assert(holds == 0);
    init_base(controller, source_);
    piece = target;
    gets = gets_;
    // Built in place, so that a reused object keeps its text's storage.
    description.assign(target->display_name);
    description.append(gets_ ? " gets" : " does not get");
    description.append(" a deathblow");
}

int effect_piece_gets_deathblow::layer() const { return gets ? HOOK_LAYER_REPLACE : HOOK_LAYER_RESTRICT; }

bool effect_piece_gets_deathblow::execute(game_state* game, action_group_list&) {
    register_hook(game, game->can_deathblow_checks, layer(), &hook_function, this);
    return false;
}

void effect_piece_gets_deathblow::expire(game_state* game, int) {
    unregister_hook(game, game->can_deathblow_checks, layer(), &hook_function, this);
}

bool effect_piece_gets_deathblow::hook(bool* answer, game_state*, ::piece* subject) {
    if (subject != piece) return false;
    *answer = gets;
    return true;
}
