/*
 * Passes only the zone that backward_zone returns for the subject.
 */
#include "conditions/zone_is_backward.h"

#include "foundation/condition_types.h"
#include "game/board_geometry.h"
#include "game/piece.h"

zone_is_backward::zone_is_backward() : condition("zone is 1 cell backward of target's current location") {
    type_id = CONDITION_TYPE_ZONE_IS_BACKWARD;
}

bool zone_is_backward::test_zone(game_state*, ability*, piece*, piece* subject, player*, zone* candidate) {
    // backward_zone is only asked when the subject has both a zone and a controller. Otherwise the
    // answer is false.
    if (subject == nullptr || subject->zone == nullptr || subject->controller == nullptr) return false;
    return backward_zone(subject) == candidate;
}
