/*
 * Bans spawning pieces that meet a condition list while the effect lasts. init copies the
 * conditions and takes the creator's description. execute registers one replace-layer hook in the
 * game's spawn check list, and expire removes it. For each candidate, the hook asks
 * piece_conditions_met with the source ability as context.
 */
#include "effects/effect_cant_spawn_match_piece.h"

#include "abilities/framework/ability.h"
#include "conditions/condition.h"
#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"

effect_cant_spawn_match_piece::effect_cant_spawn_match_piece() : context_(nullptr) {
    type_id = class_type_id;
    hook_function = [this](bool* answer, game_state* game, ::piece* candidate) {
        return hook(answer, game, candidate);
    };
}

void effect_cant_spawn_match_piece::init(::player* controller, ability* source_,
                                         const std::vector<condition*>& conditions_,
                                         const std::string& description_) {
    init_base(controller, source_);
    context_ = source_;
    // Copies only the pointers; the conditions must outlive the effect.
    conditions.assign(conditions_.begin(), conditions_.end());
    description.assign(description_);
}

bool effect_cant_spawn_match_piece::execute(game_state* game, action_group_list&) {
    register_hook(game, game->can_spawn_checks, HOOK_LAYER_REPLACE, &hook_function, this);
    return false;
}

void effect_cant_spawn_match_piece::expire(game_state* game, int) {
    unregister_hook(game, game->can_spawn_checks, HOOK_LAYER_REPLACE, &hook_function, this);
}

bool effect_cant_spawn_match_piece::hook(bool* answer, game_state* game, ::piece* candidate) {
    // Returning false leaves *answer untouched so other hooks or the default decide; returning
    // true after setting false claims the question.
    if (!piece_conditions_met(conditions, game, context_, candidate)) return false;
    *answer = false;
    return true;
}
