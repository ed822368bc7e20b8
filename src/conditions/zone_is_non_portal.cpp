/*
 * Passes a zone that is flagged as a portal at neither index of its two-entry portal array.
 */
#include "conditions/zone_is_non_portal.h"

#include "foundation/condition_types.h"
#include "game/zone.h"

zone_is_non_portal::zone_is_non_portal() : condition("Zone is non-portal") {
    type_id = CONDITION_TYPE_ZONE_IS_NON_PORTAL;
}

bool zone_is_non_portal::test_zone(game_state*, ability*, piece*, piece*, player*, zone* candidate) {
    // candidate is dereferenced, so it must not be null.
    return !candidate->portal[0] && !candidate->portal[1];
}
