/*
 * Carnage Energize collects the enemy creatures that share its owner's zone. If there are any, it
 * applies a pooled spawn-gain effect over them, which stays in force until the combat ends.
 */
#include "abilities/library/combat_outcomes/energize_carnage.h"

#include "effects/effect_gain_spawn_for_each_destroyed.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"

energize_carnage::energize_carnage(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_) {
    desc = "Carnage Energize X";
    desc_long = "For each local enemy creature destroyed this combat, gain 1 spawn point at the beginning of your "
                "next spawn phase.";
}

bool energize_carnage::resolve(game_state* game) {
    ::player* controller = owner->controller;
    // The list is rebuilt from scratch at each resolution, so enemies from an earlier use are not
    // carried over.
    local_enemies.clear();
    if (owner->zone != nullptr) {
        for (piece* p : owner->zone->pieces) {
            if (game->is_enemy_creature(controller, p)) local_enemies.push_back(p);
        }
    }
    // With no local enemies, or an owner with no zone, no effect is made, but the resolution is
    // still reported.
    if (!local_enemies.empty()) {
        effect_gain_spawn_for_each_destroyed* counter = game->take_pooled<effect_gain_spawn_for_each_destroyed>();
        counter->init(player, this, game, controller, local_enemies);
        counter->apply(game);
        game->add_effect_until(EVENT_ID_COMBAT_ENDED, counter);
    }
    raise_resolved(game, resolved_targets, type_id);
    return false;
}
