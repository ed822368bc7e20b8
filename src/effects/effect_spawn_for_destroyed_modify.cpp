/*
 * Raises or lowers by a fixed amount the spawn value counted for one piece when it is destroyed,
 * for as long as the effect is registered. The constructor binds hook_function to hook once.
 * execute puts that function's address into the replace layer of the game's spawn-for-destroyed
 * list, and expire takes the same address out, both through the journal, so execute must run on
 * the same object before expire.
 */
#include "effects/effect_spawn_for_destroyed_modify.h"

#include <cassert>

#include "abilities/framework/ability.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_spawn_for_destroyed_modify::effect_spawn_for_destroyed_modify() : piece(nullptr), amount(0) {
    type_id = class_type_id;
    description = "Modify spawn generated when destroyed";
    hook_function = [this](int* value, game_state* game, ::piece* subject) { return hook(value, game, subject); };
}

void effect_spawn_for_destroyed_modify::init(::player* controller, ability* source_, ::piece* piece_, int amount_) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    init_base(controller, source_);
    piece = piece_;
    amount = amount_;
}

std::string effect_spawn_for_destroyed_modify::to_string() const {
    if (piece == nullptr) return description;
    return description + " for " + piece->display_name;
}

bool effect_spawn_for_destroyed_modify::execute(game_state* game, action_group_list&) {
    register_hook(game, game->spawn_for_destroyed_modifiers, HOOK_LAYER_REPLACE, &hook_function, this);
    return false;
}

void effect_spawn_for_destroyed_modify::expire(game_state* game, int) {
    unregister_hook(game, game->spawn_for_destroyed_modifiers, HOOK_LAYER_REPLACE, &hook_function, this);
}

bool effect_spawn_for_destroyed_modify::hook(int* value, game_state*, ::piece* subject) {
    // The piece is matched by pointer alone. Any other piece gets false, and its value is left
    // untouched.
    if (subject != piece) return false;
    *value = add_clamped(*value, amount);
    return true;
}
