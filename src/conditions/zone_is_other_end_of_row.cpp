/*
 * Passes only the zone that the subject's cell records as its other_end_of_row.
 */
#include "conditions/zone_is_other_end_of_row.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

zone_is_other_end_of_row::zone_is_other_end_of_row()
    : condition("zone is other end of row of target's current location") {
    type_id = CONDITION_TYPE_ZONE_IS_OTHER_END_OF_ROW;
}

bool zone_is_other_end_of_row::test_zone(game_state*, ability*, piece*, piece* subject, player*, zone* candidate) {
    // A missing subject, or one in no zone, fails before other_end_of_row is read.
    if (subject == nullptr || subject->zone == nullptr) return false;
    return subject->zone->other_end_of_row == candidate;
}
