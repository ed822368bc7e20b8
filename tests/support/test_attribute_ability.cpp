/*
 * Builds a static ability whose hooks change power, defense, life, spawn cost, aspects and
 * lineages of the listed targets. The constructor calls bind itself, so the hooks exist before any
 * apply. Every hook reads its fields and checks the targets each time it runs, so a test may
 * change the amounts after apply and the next evaluation uses them. apply registers the eight
 * hooks by address, and unapply removes each from the same list and layer.
 */
#include "support/test_attribute_ability.h"

#include <algorithm>

#include "game/game_state.h"

test_attribute_ability::test_attribute_ability(piece* owner_, const std::vector<piece*>& targets_)
    : static_ability(test_type_id, owner_),
      targets(targets_),
      replaces_power(false),
      power_replacement(0),
      power_change(0),
      defense_change(0),
      life_change(0),
      spawn_cost_change(0),
      replaces_aspects(false) {
    desc = "Change";
    // bind ignores both arguments, so a null game and an empty list are enough here.
    bind(nullptr, std::vector<piece*>());
}

// A linear search; a piece listed twice is still changed only once per hook call.
bool test_attribute_ability::targets_piece(const piece* p) const {
    return std::find(targets.begin(), targets.end(), p) != targets.end();
}

void test_attribute_ability::bind(game_state*, const std::vector<piece*>&) {
    // A hook that answers false leaves the value as it is. For example, with power 3,
    // replaces_power set, power_replacement 5 and power_change -1, this hook sets 5 and power_hook
    // then gives 4.
    power_replace_hook = [this](int* power, game_state*, piece* p) {
        if (!replaces_power || !targets_piece(p)) return false;
        *power = power_replacement;
        return true;
    };
    power_hook = [this](int* power, game_state*, piece* p) {
        if (!targets_piece(p)) return false;
        *power += power_change;
        return true;
    };
    defense_hook = [this](int* defense, game_state*, piece* p) {
        if (!targets_piece(p)) return false;
        *defense += defense_change;
        return true;
    };
    life_hook = [this](int* life, game_state*, piece* p) {
        if (!targets_piece(p)) return false;
        *life += life_change;
        return true;
    };
    // The zone argument is ignored; only the piece decides.
    spawn_cost_hook = [this](int* cost, game_state*, piece* p, zone*) {
        if (!targets_piece(p)) return false;
        *cost += spawn_cost_change;
        return true;
    };
    // assign replaces the whole list, so an empty replacement_aspects clears the piece's aspects.
    aspect_replace_hook = [this](std::vector<int>& aspects, game_state*, piece* p) {
        if (!replaces_aspects || !targets_piece(p)) return false;
        aspects.assign(replacement_aspects.begin(), replacement_aspects.end());
        return true;
    };
    // Granted aspects are appended as they are, even when the piece already has them.
    aspect_hook = [this](std::vector<int>& aspects, game_state*, piece* p) {
        if (!targets_piece(p)) return false;
        aspects.insert(aspects.end(), granted_aspects.begin(), granted_aspects.end());
        return true;
    };
    lineage_hook = [this](std::vector<int>& lineages, game_state*, piece* p) {
        if (!targets_piece(p)) return false;
        lineages.insert(lineages.end(), granted_lineages.begin(), granted_lineages.end());
        return true;
    };
}

// Each registration goes through the journal, so undoing the frame removes it again.
void test_attribute_ability::apply(game_state* game) {
    add_hook(game, game->power_modifiers, HOOK_LAYER_REPLACE, &power_replace_hook);
    add_hook(game, game->power_modifiers, HOOK_LAYER_MODIFY, &power_hook);
    add_hook(game, game->defense_modifiers, HOOK_LAYER_MODIFY, &defense_hook);
    add_hook(game, game->life_modifiers, HOOK_LAYER_MODIFY, &life_hook);
    add_hook(game, game->spawn_cost_modifiers, HOOK_LAYER_MODIFY, &spawn_cost_hook);
    add_hook(game, game->aspect_modifiers, HOOK_LAYER_REPLACE, &aspect_replace_hook);
    add_hook(game, game->aspect_modifiers, HOOK_LAYER_MODIFY, &aspect_hook);
    add_hook(game, game->lineage_modifiers, HOOK_LAYER_MODIFY, &lineage_hook);
}

// Each removal must name the list, layer and address its registration in apply used, or the hook
// stays registered.
void test_attribute_ability::unapply(game_state* game) {
    remove_hook(game, game->power_modifiers, HOOK_LAYER_REPLACE, &power_replace_hook);
    remove_hook(game, game->power_modifiers, HOOK_LAYER_MODIFY, &power_hook);
    remove_hook(game, game->defense_modifiers, HOOK_LAYER_MODIFY, &defense_hook);
    remove_hook(game, game->life_modifiers, HOOK_LAYER_MODIFY, &life_hook);
    remove_hook(game, game->spawn_cost_modifiers, HOOK_LAYER_MODIFY, &spawn_cost_hook);
    remove_hook(game, game->aspect_modifiers, HOOK_LAYER_REPLACE, &aspect_replace_hook);
    remove_hook(game, game->aspect_modifiers, HOOK_LAYER_MODIFY, &aspect_hook);
    remove_hook(game, game->lineage_modifiers, HOOK_LAYER_MODIFY, &lineage_hook);
}
