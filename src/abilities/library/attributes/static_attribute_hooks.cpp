/*
 * Adds and removes the hooks of static attribute abilities. static_attribute_list maps each chosen
 * attribute code to the game's power, defense or life list and the matching callable.
 * static_attribute_layer picks the replace or modify layer, and register_hook or unregister_hook
 * makes the change. Only adding also notes the ability type as the hook's owner.
 */
#include "abilities/library/attributes/static_attribute_hooks.h"

#include "foundation/enumerations.h"
#include "game/ability_use_tally.h"
#include "game/game_state.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_registration.h"

namespace {

// The list and callable of one attribute code; null for a code without a
// hook list.
hook_list<int_piece_hook>* static_attribute_list(game_state* game, int attribute,
                                                 const static_attribute_hook_set& hooks, int_piece_hook** hook) {
    switch (attribute) {
        case PIECE_ATTRIBUTE_POWER: *hook = hooks.power; return &game->power_modifiers;
        case PIECE_ATTRIBUTE_DEFENSE: *hook = hooks.defense; return &game->defense_modifiers;
        case PIECE_ATTRIBUTE_LIFE: *hook = hooks.life; return &game->life_modifiers;
        // Any other code has no list; both callers skip it.
        default: *hook = nullptr; return nullptr;
    }
}

// Add and remove must pass the same flag, or removal looks in the other layer.
int static_attribute_layer(bool replacement) { return replacement ? HOOK_LAYER_REPLACE : HOOK_LAYER_MODIFY; }

}  // namespace

void add_static_attribute_hooks(game_state* game, const std::vector<int>& attribute_types, bool replacement,
                                const static_attribute_hook_set& hooks) {
    for (int attribute : attribute_types) {
        int_piece_hook* hook = nullptr;
        hook_list<int_piece_hook>* list = static_attribute_list(game, attribute, hooks, &hook);
        if (list == nullptr) continue;
        register_hook(game, *list, static_attribute_layer(replacement), hook);
        // Called once for each registration made.
        note_hook_owner(game, hook, hooks.type_id);
    }
}

void remove_static_attribute_hooks(game_state* game, const std::vector<int>& attribute_types, bool replacement,
                                   const static_attribute_hook_set& hooks) {
    for (int attribute : attribute_types) {
        int_piece_hook* hook = nullptr;
        hook_list<int_piece_hook>* list = static_attribute_list(game, attribute, hooks, &hook);
        // Mirrors the add step: one unregister per listed code, in the same list and layer.
        if (list != nullptr) unregister_hook(game, *list, static_attribute_layer(replacement), hook);
    }
}
