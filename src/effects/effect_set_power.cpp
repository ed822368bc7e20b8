/*
 * Fixes one piece's power while in force: execute registers a replace-layer hook on the game's
 * power modifiers, and expire removes it. The hook writes the stored power only when asked about
 * that exact piece object.
 */
#include "effects/effect_set_power.h"

#include <cassert>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_set_power::effect_set_power() : piece(nullptr), power(0) {
    type_id = class_type_id;
    description = "Set power";
    hook_function = [this](int* value, game_state* game, ::piece* subject) { return hook(value, game, subject); };
}

void effect_set_power::init(::player* controller, ability* source_, ::piece* piece_, int power_) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    init_base(controller, source_);
    piece = piece_;
    power = power_;
}

std::string effect_set_power::to_string() const {
    // Without a piece, for example before init, only the description is returned.
    if (piece == nullptr) return description;
    return description + " for " + piece->display_name;
}

bool effect_set_power::execute(game_state* game, action_group_list&) {
    register_hook(game, game->power_modifiers, HOOK_LAYER_REPLACE, &hook_function, this);
    return false;
}

void effect_set_power::expire(game_state* game, int) {
    unregister_hook(game, game->power_modifiers, HOOK_LAYER_REPLACE, &hook_function, this);
}

bool effect_set_power::hook(int* value, game_state*, ::piece* subject) {
    // Other pieces return false and keep the value they came with.
    if (subject != piece) return false;
    *value = power;
    return true;
}
