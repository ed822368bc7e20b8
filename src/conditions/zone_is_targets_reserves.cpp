/*
 * Passes only the reserves zone of the subject piece's owner.
 */
#include "conditions/zone_is_targets_reserves.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "players/player.h"

zone_is_targets_reserves::zone_is_targets_reserves() : condition("Zone is target's reserves") {
    type_id = CONDITION_TYPE_ZONE_IS_TARGETS_RESERVES;
}

bool zone_is_targets_reserves::test_zone(game_state*, ability*, piece*, piece* subject, player*, zone* candidate) {
    // The owner is read, not the controller; without a subject or an owner no zone passes.
    if (subject == nullptr || subject->owner == nullptr) return false;
    return subject->owner->reserves == candidate;
}
