/*
 * A zone condition that accepts every candidate and ignores all its arguments.
 */
#include "conditions/zone_any.h"

#include "foundation/condition_types.h"

zone_any::zone_any() : condition("any zone") { type_id = CONDITION_TYPE_ZONE_ANY; }

bool zone_any::test_zone(game_state*, ability*, piece*, piece*, player*, zone*) { return true; }
