/*
 * Turns the destruction of one chosen piece into its removal from the game: execute registers a
 * replace-layer hook on the game's destruction replacements, and expire unregisters it. The hook
 * compares piece pointers, so it acts on that object whenever a destruction names it.
 */
#include "effects/effect_remove_from_game_if_target_destroyed.h"

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"

effect_remove_from_game_if_target_destroyed::effect_remove_from_game_if_target_destroyed() : piece(nullptr) {
    type_id = class_type_id;
    hook_function = [this](game_state* game, bool query, ::piece* p, ::player* pl, action_destroy* destroy,
                           ability** answer) { return hook(game, query, p, pl, destroy, answer); };
}

void effect_remove_from_game_if_target_destroyed::init(::player* controller, ability* source_, game_state*,
                                                       ::piece* target) {
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Remove from the game if target destroyed : ");
    // source_ is an ability here, and the cache supplies its text for the description.
    description.append(source_text_.text_of(source_));
    piece = target;
    init_base(controller, source_);
}

bool effect_remove_from_game_if_target_destroyed::execute(game_state* game, action_group_list&) {
    register_hook(game, game->destruction_replacements, HOOK_LAYER_REPLACE, &hook_function, this);
    return false;
}

void effect_remove_from_game_if_target_destroyed::expire(game_state* game, int) {
    unregister_hook(game, game->destruction_replacements, HOOK_LAYER_REPLACE, &hook_function, this);
}

bool effect_remove_from_game_if_target_destroyed::hook(game_state* game, bool query, ::piece* p, ::player*,
                                                       action_destroy*, ability** answer) {
    // Any other piece is passed over with false, leaving its destruction to other replacements.
    if (p != piece) return false;
    // A query only reports which ability replaces the destruction. With a null answer pointer it
    // just returns true.
    if (query) {
        if (answer != nullptr) *answer = static_cast<ability*>(source);
        return true;
    }
    // Outside a query, the destruction is carried out as a removal from the game.
    game->remove_piece_from_game(p);
    return true;
}
