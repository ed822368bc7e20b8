/*
 * Passes a board zone whose zone_distance from the reference piece's zone equals cells.
 */
#include "conditions/zone_is_x_cells_away.h"

#include "foundation/condition_types.h"
#include "game/board_geometry.h"
#include "game/piece.h"
#include "game/zone.h"

zone_is_x_cells_away::zone_is_x_cells_away(int cells_) : condition("zone is x cells away"), cells(cells_) {
    type_id = CONDITION_TYPE_ZONE_IS_X_CELLS_AWAY;
}

bool zone_is_x_cells_away::test_zone(game_state*, ability*, piece* reference, piece*, player*, zone* candidate) {
    // The id test comes first, so an off-board candidate fails even without a reference; with
    // cells 2, a cell at distance 2 passes and cells at 1 or 3 fail.
    if (candidate->id <= ZONE_GOLD_GRAVEYARD) return false;
    if (reference == nullptr || reference->zone == nullptr) return false;
    return zone_distance(candidate, reference->zone) == cells;
}
