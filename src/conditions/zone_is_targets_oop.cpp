/*
 * Passes only the zone that the subject's owner records as out_of_play.
 */
#include "conditions/zone_is_targets_oop.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "players/player.h"

zone_is_targets_oop::zone_is_targets_oop() : condition("Zone is target's out of play zone") {
    type_id = CONDITION_TYPE_ZONE_IS_TARGETS_OOP;
}

bool zone_is_targets_oop::test_zone(game_state*, ability*, piece*, piece* subject, player*, zone* candidate) {
    // Both the subject and its owner must be set, else no zone passes.
    if (subject == nullptr || subject->owner == nullptr) return false;
    return subject->owner->out_of_play == candidate;
}
