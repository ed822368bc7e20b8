/*
 * Passes a zone listed in the reference zone's same_letter list, or else the reference's own zone,
 * which is checked after the list.
 */
#include "conditions/zone_is_in_same_column_as_reference.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

zone_is_in_same_column_as_reference::zone_is_in_same_column_as_reference()
    : condition("zone is in same column as zone reference piece is in") {
    type_id = CONDITION_TYPE_ZONE_IS_IN_SAME_COLUMN_AS_REFERENCE;
}

bool zone_is_in_same_column_as_reference::test_zone(game_state*, ability*, piece* reference, piece*, player*,
                                                    zone* candidate) {
    if (reference == nullptr || reference->zone == nullptr) return false;
    // The list is searched linearly; the final test lets the reference's own zone pass whether
    // same_letter lists it or not.
    for (const zone* cell : reference->zone->same_letter) {
        if (cell == candidate) return true;
    }
    return candidate == reference->zone;
}
