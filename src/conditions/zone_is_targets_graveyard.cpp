/*
 * Passes only the graveyard zone of the subject piece's owner.
 */
#include "conditions/zone_is_targets_graveyard.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "players/player.h"

zone_is_targets_graveyard::zone_is_targets_graveyard() : condition("Zone is target's graveyard") {
    type_id = CONDITION_TYPE_ZONE_IS_TARGETS_GRAVEYARD;
}

bool zone_is_targets_graveyard::test_zone(game_state*, ability*, piece*, piece* subject, player*, zone* candidate) {
    // The owner is read, not the controller, so a change of control does not change which
    // graveyard passes.
    if (subject == nullptr || subject->owner == nullptr) return false;
    return subject->owner->graveyard == candidate;
}
