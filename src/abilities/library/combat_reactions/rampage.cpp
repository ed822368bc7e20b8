/*
 * Watches whether every local enemy creature is destroyed by the end of the combat after the owner
 * makes a regular attack in a battle; if so, the owner can move one cell. should_trigger admits
 * the declaration. resolve gathers the local enemies into targets_ and hands them to a pooled
 * effect filed until the combat ends, which does the watching and offers the move.
 */
#include "abilities/library/combat_reactions/rampage.h"

#include "abilities/library/combat_reactions/local_enemy_creatures.h"
#include "effects/effect_move_creature_if_all_targets_destroyed.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"

rampage::rampage(piece* owner_) : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS) {
    queue_on_trigger = false;
    desc = "Rampage";
    desc_long = "When this creature makes a regular attack, if every local enemy creature is destroyed this combat, "
                "you may move this creature one cell.";
}

rampage::~rampage() {}

// An attack declared outside a battle (an ability's attack) never counts,
// even when it is called regular.
bool rampage::should_trigger(game_state* game, void* event_data, bool*) {
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(event_data);
    // A null event fails here, and so do deathblows and every other attack type.
    if (declared == nullptr || declared->attack_type != ATTACK_TYPE_REGULAR) return false;
    return game->current_battle != nullptr && declared_among_attackers(event_data, owner);
}

bool rampage::resolve(game_state* game) {
    collect_local_enemy_creatures(game, owner, targets_);
    // No local enemy means no watch, and so no move.
    if (targets_.empty()) return false;
    effect_move_creature_if_all_targets_destroyed* watch =
        game->take_pooled<effect_move_creature_if_all_targets_destroyed>();
    watch->init(player, this, game, owner, targets_, true);
    watch->apply(game);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, watch);
    return false;
}
