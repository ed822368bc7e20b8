/*
 * Takes abilities away from pieces that pass its conditions through hooks in the final layer of
 * each listed style's ability list. Static and triggered lists are emptied outright, while
 * activated lists lose only the abilities whose activation type is listed. bind fills all three
 * hook functions, and apply and unapply register or remove just those for the styles in
 * ability_styles through one shared routine.
 */
#include "abilities/library/grants/lose_abilities.h"

#include <algorithm>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"

lose_abilities::lose_abilities(piece* owner_, const std::vector<int>& ability_styles_,
                               const std::vector<int>& activation_types_, const condition_list& piece_conditions_,
                               const std::string& desc_, const std::string& desc_long_)
    : static_ability(class_type_id, owner_),
      ability_styles(ability_styles_),
      activation_types(activation_types_),
      piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

void lose_abilities::bind(game_state*, const std::vector<piece*>&) {
    activated_hook = activated_call{this};
    static_hook = [this](std::vector<static_ability*>& list, game_state* g, piece* p) {
        return lose_static_hook(list, g, p);
    };
    triggered_hook = triggered_call{this};
}

// One walk serves both directions, so unapply removes exactly the hooks apply added, from the same
// layer; an unknown style value is ignored.
void lose_abilities::register_hooks(game_state* game, bool adding) {
    for (int style : ability_styles) {
        switch (style) {
        case ABILITY_STYLE_STATIC:
            if (adding) add_hook(game, game->static_abilities_modifiers, HOOK_LAYER_FINAL, &static_hook);
            else remove_hook(game, game->static_abilities_modifiers, HOOK_LAYER_FINAL, &static_hook);
            break;
        case ABILITY_STYLE_ACTIVATED:
            if (adding) add_hook(game, game->activated_abilities_modifiers, HOOK_LAYER_FINAL, &activated_hook);
            else remove_hook(game, game->activated_abilities_modifiers, HOOK_LAYER_FINAL, &activated_hook);
            break;
        case ABILITY_STYLE_TRIGGERED:
            if (adding) add_hook(game, game->triggered_abilities_modifiers, HOOK_LAYER_FINAL, &triggered_hook);
            else remove_hook(game, game->triggered_abilities_modifiers, HOOK_LAYER_FINAL, &triggered_hook);
            break;
        default:
            break;
        }
    }
}

void lose_abilities::apply(game_state* game) { register_hooks(game, true); }

void lose_abilities::unapply(game_state* game) { register_hooks(game, false); }

bool lose_abilities::piece_matches(game_state* game, piece* candidate) {
    return piece_conditions_met(piece_conditions, game, this, candidate);
}

bool lose_abilities::lose_static_hook(std::vector<static_ability*>& abilities, game_state* game, piece* candidate) {
    // A piece that fails the conditions keeps its list untouched; a matching one reports a change
    // even when its list was already empty.
    if (!piece_matches(game, candidate)) return false;
    abilities.clear();
    return true;
}

bool lose_abilities::lose_triggered_hook(std::vector<triggered_ability*>& abilities, game_state* game,
                                         piece* candidate) {
    if (!piece_matches(game, candidate)) return false;
    abilities.clear();
    return true;
}

bool lose_abilities::lose_activated_hook(std::vector<activated_ability*>& abilities, game_state* game,
                                         piece* candidate) {
    // An empty activation_types removes nothing, so the hook returns false for a matching piece.
    if (!piece_matches(game, candidate)) return false;
    // Filtered in place, keeping the order: the caller's list keeps its
    // room, so a warm question allocates nothing.
    const std::size_t before = abilities.size();
    // With [A type 1, B type 2, C type 1] and activation_types {1}, the list becomes [B] and its
    // size drops from 3 to 1.
    abilities.erase(std::remove_if(abilities.begin(), abilities.end(),
                                   [this](const activated_ability* a) {
                                       return std::find(activation_types.begin(), activation_types.end(),
                                                        a->activation_type) != activation_types.end();
                                   }),
                    abilities.end());
    // True only when at least one ability was removed.
    return abilities.size() < before;
}
