/*
 * Phantom resolves inside the declaration of attackers. It protects the enemy creatures standing
 * in the owner's cell from destruction until the combat ends, reusing two scratch lists from use
 * to use.
 */
#include "abilities/library/combat_reactions/phantom.h"

#include "abilities/library/combat_reactions/local_enemy_creatures.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"

phantom::phantom(piece* owner_) : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS) {
    // Not queued, so the protection is in place before anything in the combat can destroy those
    // creatures.
    queue_on_trigger = false;
    desc = "Phantom";
    desc_long = "When this creature attacks, local enemy creatures cannot be destroyed this combat.";
}

phantom::~phantom() {}

bool phantom::should_trigger(game_state* game, void* event_data, bool*) {
    return game->current_battle != nullptr && declared_among_attackers(event_data, owner);
}

bool phantom::resolve(game_state* game) {
    collect_local_enemy_creatures(game, owner, local_enemies_);
    // With no enemies present, no effect is taken from the pool or filed.
    if (local_enemies_.empty()) return false;
    protected_.clear();
    // Each piece is copied together with its incarnation, so the protection applies to that stay
    // in play only.
    for (const std::pair<piece*, int>& enemy : local_enemies_) protected_.push_back({enemy.first, enemy.second});
    effect_pieces_cannot_be_destroyed* shield = game->take_pooled<effect_pieces_cannot_be_destroyed>();
    shield->init(player, this, game, protected_);
    shield->apply(game);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, shield);
    return false;
}
