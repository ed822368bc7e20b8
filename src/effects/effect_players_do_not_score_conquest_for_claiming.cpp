/*
 * Suppresses conquest scoring for claimed cells while the effect is in force: execute registers a
 * replace-layer hook on the game's scoring-for-claiming checks, and expire removes it. Both calls
 * must pass the same list, layer and function address for the removal to find the hook.
 */
#include "effects/effect_players_do_not_score_conquest_for_claiming.h"

#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"

effect_players_do_not_score_conquest_for_claiming::effect_players_do_not_score_conquest_for_claiming() {
    type_id = class_type_id;
    description = "Players do not score conquest points for claiming cells this turn";
    // The lambda captures this, so the bound function stays tied to this object. Execute and
    // expire hand its address to the hook list.
    hook_function = [this](bool* answer, game_state* game, ::player* p) { return hook(answer, game, p); };
}

void effect_players_do_not_score_conquest_for_claiming::init(::player* controller, action* source_) {
    init_base(controller, source_);
}

bool effect_players_do_not_score_conquest_for_claiming::execute(game_state* game, action_group_list&) {
    register_hook(game, game->scores_conquest_for_claiming_checks, HOOK_LAYER_REPLACE, &hook_function, this);
    return false;
}

void effect_players_do_not_score_conquest_for_claiming::expire(game_state* game, int) {
    unregister_hook(game, game->scores_conquest_for_claiming_checks, HOOK_LAYER_REPLACE, &hook_function, this);
}

// The answer is written the same way whatever the game or player, since neither is consulted.
bool effect_players_do_not_score_conquest_for_claiming::hook(bool* answer, game_state*, ::player*) {
    *answer = false;
    return true;
}
