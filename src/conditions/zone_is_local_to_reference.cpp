/*
 * Passes only the zone the reference piece stands in now.
 */
#include "conditions/zone_is_local_to_reference.h"

#include "foundation/condition_types.h"
#include "game/piece.h"

zone_is_local_to_reference::zone_is_local_to_reference() : condition("Zone is the reference piece's own zone") {
    type_id = CONDITION_TYPE_ZONE_IS_LOCAL_TO_REFERENCE;
}

bool zone_is_local_to_reference::test_zone(game_state*, ability*, piece* reference, piece*, player*, zone* candidate) {
    // Without a reference nothing passes; a reference with a null zone matches only a null
    // candidate.
    if (reference == nullptr) return false;
    return reference->zone == candidate;
}
