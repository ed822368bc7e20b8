/*
 * Passes a candidate that zone_closer_than judges closer to the reference piece's zone than the
 * subject's zone is.
 */
#include "conditions/zone_is_closer.h"

#include "foundation/condition_types.h"
#include "game/board_geometry.h"
#include "game/piece.h"

zone_is_closer::zone_is_closer() : condition("Zone is closer") { type_id = CONDITION_TYPE_ZONE_IS_CLOSER; }

bool zone_is_closer::test_zone(game_state*, ability*, piece* reference, piece* subject, player*, zone* candidate) {
    // Both pieces need a zone, and any missing one gives false.
    if (reference == nullptr || subject == nullptr || reference->zone == nullptr || subject->zone == nullptr)
        return false;
    return zone_closer_than(subject->zone, candidate, reference->zone);
}
