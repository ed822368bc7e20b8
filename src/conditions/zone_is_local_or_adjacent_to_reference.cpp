/*
 * Passes the reference piece's zone or any zone whose adjacent list holds that zone.
 */
#include "conditions/zone_is_local_or_adjacent_to_reference.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

zone_is_local_or_adjacent_to_reference::zone_is_local_or_adjacent_to_reference()
    : condition("Zone is local or adjacent to reference piece") {
    type_id = CONDITION_TYPE_ZONE_IS_LOCAL_OR_ADJACENT_TO_REFERENCE;
}

bool zone_is_local_or_adjacent_to_reference::test_zone(game_state*, ability*, piece* reference, piece*, player*,
                                                       zone* candidate) {
    if (reference == nullptr || reference->zone == nullptr) return false;
    // The own-zone test comes first, so a reference zone off the board still passes itself.
    if (candidate == reference->zone) return true;
    // Adjacency is read from the candidate's side: its adjacent list is searched for the reference
    // zone.
    for (const zone* neighbour : candidate->adjacent) {
        if (neighbour == reference->zone) return true;
    }
    return false;
}
