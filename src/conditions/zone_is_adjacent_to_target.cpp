/*
 * Passes a candidate when the subject's zone appears in the candidate's adjacent list, so the test
 * is made from the candidate's side.
 */
#include "conditions/zone_is_adjacent_to_target.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

zone_is_adjacent_to_target::zone_is_adjacent_to_target() : condition("Zone is adjacent to target") {
    type_id = CONDITION_TYPE_ZONE_IS_ADJACENT_TO_TARGET;
}

bool zone_is_adjacent_to_target::test_zone(game_state*, ability*, piece*, piece* subject, player*, zone* candidate) {
    // A subject without a zone has nothing to be next to, so nothing passes.
    if (subject == nullptr || subject->zone == nullptr) return false;
    for (const zone* neighbour : candidate->adjacent) {
        if (neighbour == subject->zone) return true;
    }
    return false;
}
