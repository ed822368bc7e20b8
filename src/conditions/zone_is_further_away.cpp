/*
 * Passes a zone when zone_further_than holds for the subject's zone, the candidate and the
 * reference's zone, passed in that order.
 */
#include "conditions/zone_is_further_away.h"

#include "foundation/condition_types.h"
#include "game/board_geometry.h"
#include "game/piece.h"

zone_is_further_away::zone_is_further_away() : condition("Zone is further away") {
    type_id = CONDITION_TYPE_ZONE_IS_FURTHER_AWAY;
}

bool zone_is_further_away::test_zone(game_state*, ability*, piece* reference, piece* subject, player*,
                                     zone* candidate) {
    // Both pieces must stand in some zone; without either, no candidate passes.
    if (reference == nullptr || subject == nullptr || reference->zone == nullptr || subject->zone == nullptr)
        return false;
    return zone_further_than(subject->zone, candidate, reference->zone);
}
