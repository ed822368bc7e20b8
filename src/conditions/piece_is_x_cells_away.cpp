/*
 * Passes a piece whose zone is exactly val steps from the zone of the ability's piece, as
 * zone_distance measures it.
 */
#include "conditions/piece_is_x_cells_away.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/board_geometry.h"
#include "game/piece.h"

piece_is_x_cells_away::piece_is_x_cells_away(int val_) : condition("Piece is x cells away"), val(val_) {
    type_id = CONDITION_TYPE_PIECE_IS_X_CELLS_AWAY;
}

// The ability, its piece and both zones must all be known, or the piece fails. The distance is
// measured from the owner's zone to the candidate's.
bool piece_is_x_cells_away::test_piece(game_state*, ability* source, piece* candidate) {
    if (source == nullptr || source->owner == nullptr) return false;
    const zone* reference = source->owner->zone;
    const zone* subject = candidate->zone;
    if (reference == nullptr || subject == nullptr) return false;
    return zone_distance(reference, subject) == val;
}
