/*
 * Passes a zone that game->is_scoring_cell rejects for the given player.
 */
#include "conditions/zone_is_not_scoring_cell.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"

zone_is_not_scoring_cell::zone_is_not_scoring_cell() : condition("Zone is not a scoring cell") {
    type_id = CONDITION_TYPE_ZONE_IS_NOT_SCORING_CELL;
}

bool zone_is_not_scoring_cell::test_zone(game_state* game, ability*, piece*, piece*, player* pl, zone* candidate) {
    // A missing player fails the test, just as zone_is_scoring_cell with score -1 fails it, so the
    // two are not exact opposites.
    if (pl == nullptr) return false;
    return !game->is_scoring_cell(candidate, pl);
}
