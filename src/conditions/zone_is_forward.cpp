/*
 * A zone condition that passes only for the zone forward_zone gives for the subject piece.
 */
#include "conditions/zone_is_forward.h"

#include "foundation/condition_types.h"
#include "game/board_geometry.h"
#include "game/piece.h"

zone_is_forward::zone_is_forward() : condition("zone is 1 cell forward of target's current location") {
    type_id = CONDITION_TYPE_ZONE_IS_FORWARD;
}

bool zone_is_forward::test_zone(game_state*, ability*, piece*, piece* subject, player*, zone* candidate) {
    // forward_zone is asked only when the subject stands in a zone and has a controller; otherwise
    // no zone passes.
    if (subject == nullptr || subject->zone == nullptr || subject->controller == nullptr) return false;
    return forward_zone(subject) == candidate;
}
