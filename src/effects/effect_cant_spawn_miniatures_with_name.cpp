/*
 * Bans spawning by exact piece name while the effect lasts. init stores the name and builds the
 * description in place. execute registers the hook in the game's spawn check list, and expire
 * removes it. The hook compares each candidate's name with the stored one and claims only the
 * matches.
 */
#include "effects/effect_cant_spawn_miniatures_with_name.h"

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_cant_spawn_miniatures_with_name::effect_cant_spawn_miniatures_with_name() {
    type_id = class_type_id;
    hook_function = [this](bool* answer, game_state* game, ::piece* candidate) {
        return hook(answer, game, candidate);
    };
}

void effect_cant_spawn_miniatures_with_name::init(::player* controller, ability* source_, const std::string& name_) {
    init_base(controller, source_);
    name.assign(name_);
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Miniatures with the name '");
    description.append(name_).append("' cannot be spawned this turn");
}

bool effect_cant_spawn_miniatures_with_name::execute(game_state* game, action_group_list&) {
    register_hook(game, game->can_spawn_checks, HOOK_LAYER_REPLACE, &hook_function, this);
    return false;
}

void effect_cant_spawn_miniatures_with_name::expire(game_state* game, int) {
    unregister_hook(game, game->can_spawn_checks, HOOK_LAYER_REPLACE, &hook_function, this);
}

bool effect_cant_spawn_miniatures_with_name::hook(bool* answer, game_state*, ::piece* candidate) {
    // Any other name leaves the answer untouched and returns false, so other hooks or the default
    // decide.
    if (candidate->name != name) return false;
    *answer = false;
    return true;
}
