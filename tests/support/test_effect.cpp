/*
 * A pooled effect whose hook adds 1 power. execute registers the hook for this effect; expire
 * unregisters it only when holds is above zero, then logs the description when a log is set.
 */
#include "support/test_effect.h"

#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"

test_effect::test_effect() : log(nullptr) {
    type_id = class_type_id;
    // The hook never checks the piece, so every piece read through the power list gains 1.
    hook_function = [](int* value, game_state*, piece*) {
        *value += 1;
        return true;
    };
}

// Clears parent and source, since pooled objects are reused.
void test_effect::init(::player* controller, const std::string& text, std::vector<std::string>* expiry_log) {
    player = controller;
    parent = nullptr;
    source = nullptr;
    description = text;
    log = expiry_log;
}

bool test_effect::execute(game_state* game, action_group_list&) {
    register_hook(game, game->power_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    return false;
}

void test_effect::expire(game_state* game, int) {
    // Only an applied effect registered its hook.
    if (holds > 0) unregister_hook(game, game->power_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    if (log != nullptr) log->push_back(description);
}
