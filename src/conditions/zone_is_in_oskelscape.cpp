/*
 * Sorts zones by id: every zone numbered above ZONE_GOLD_GRAVEYARD passes, the rest fail.
 */
#include "conditions/zone_is_in_oskelscape.h"

#include "foundation/condition_types.h"
#include "game/zone.h"

zone_is_in_oskelscape::zone_is_in_oskelscape() : condition("Zone is in the oskelscape") {
    type_id = CONDITION_TYPE_ZONE_IS_IN_OSKELSCAPE;
}

bool zone_is_in_oskelscape::test_zone(game_state*, ability*, piece*, piece*, player*, zone* candidate) {
    // candidate is dereferenced, so it must not be null.
    return candidate->id > ZONE_GOLD_GRAVEYARD;
}
