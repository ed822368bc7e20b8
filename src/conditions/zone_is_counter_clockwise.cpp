/*
 * Passes only the zone the subject's zone names as its ring_prev, the cell before it around the
 * ring.
 */
#include "conditions/zone_is_counter_clockwise.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

zone_is_counter_clockwise::zone_is_counter_clockwise()
    : condition("zone is counter clockwise from target's current location") {
    type_id = CONDITION_TYPE_ZONE_IS_COUNTER_CLOCKWISE;
}

bool zone_is_counter_clockwise::test_zone(game_state*, ability*, piece*, piece* subject, player*, zone* candidate) {
    // A subject without a zone gives false before ring_prev is read.
    if (subject == nullptr || subject->zone == nullptr) return false;
    return subject->zone->ring_prev == candidate;
}
