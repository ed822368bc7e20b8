/*
 * Builds the Copy Enemies static ability. apply and unapply add and remove its hook in the modify
 * layer of the game's activated-abilities modifier list. When asked about its owner on a cell, the
 * hook queries that same list for each local enemy creature and appends kept clones of their blade
 * abilities. The busy flag stops the nested query from re-entering. bind fills the callback whose
 * address apply registers.
 */
#include "abilities/library/copies/copy_enemies.h"

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/list_hook_runners.h"

namespace {

bool copy_enemies_takes(const activated_ability* source) {
    // A copy is never taken, so an ability that one copier lists is not copied back by another.
    if (source->is_copy) return false;
    // Only the two blade activation types pass; every other activation type is left out.
    return source->activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT ||
           source->activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT;
}

}  // namespace

copy_enemies::copy_enemies(piece* owner_) : static_ability(class_type_id, owner_), busy(false) {
    desc = "Copy Enemies";
    desc_long = "While there is a local enemy, this creature has the blade abilities of every local enemy.";
    enemy_abilities_.reserve(8);
}

void copy_enemies::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = hook_call{this};
}

void copy_enemies::apply(game_state* game) {
    add_hook(game, game->activated_abilities_modifiers, HOOK_LAYER_MODIFY, &hook_callback);
}

void copy_enemies::unapply(game_state* game) {
    remove_hook(game, game->activated_abilities_modifiers, HOOK_LAYER_MODIFY, &hook_callback);
}

bool copy_enemies::hook(std::vector<activated_ability*>& abilities, game_state* game, piece* asked) {
    // busy stops the nested query in the loop from running this hook again. The hook answers only
    // for its own piece.
    if (busy || asked != owner) return false;
    if (!is_active(game) || !can_use(game)) return false;
    zone* cell = owner->zone;
    // With no zone, or a zone id below ZONE_A1, the owner is not on a board cell, so nothing is
    // added.
    if (cell == nullptr || cell->id < ZONE_A1) return false;
    busy = true;
    bool added = false;
    // The cell's list by index: the nested queries do not move pieces.
    for (std::size_t i = 0; i < cell->pieces.size(); ++i) {
        piece* enemy = cell->pieces[i];
        if (!game->is_enemy_creature(owner->controller, enemy)) continue;
        // Cleared for each enemy, so every list starts empty while the member vector keeps its
        // capacity.
        enemy_abilities_.clear();
        // The nested query runs the whole modifier list, including this hook, which busy stops at
        // once.
        run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, enemy, enemy_abilities_);
        for (activated_ability* source : enemy_abilities_) {
            if (!copy_enemies_takes(source)) continue;
            // A source the cloner has no copy for is left out.
            activated_ability* copy = dynamic_cast<activated_ability*>(kept_clone(game, source, owner));
            if (copy == nullptr) continue;
            abilities.push_back(copy);
            added = true;
        }
    }
    // busy is reset on every path that set it; all the early returns come before it is set.
    busy = false;
    return added;
}
