/*
 * Passes only the zone that left_zone gives for the subject piece.
 */
#include "conditions/zone_is_to_left.h"

#include "foundation/condition_types.h"
#include "game/board_geometry.h"
#include "game/piece.h"

zone_is_to_left::zone_is_to_left() : condition("zone is 1 cell to the left of target's current location") {
    type_id = CONDITION_TYPE_ZONE_IS_TO_LEFT;
}

bool zone_is_to_left::test_zone(game_state*, ability*, piece*, piece* subject, player*, zone* candidate) {
    // left_zone is called only for a subject with a zone and a controller, because its direction
    // follows the controller.
    if (subject == nullptr || subject->zone == nullptr || subject->controller == nullptr) return false;
    return left_zone(subject) == candidate;
}
