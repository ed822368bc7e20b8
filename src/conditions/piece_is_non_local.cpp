/*
 * Passes a piece whose zone differs from the ability's piece's zone and has an id above
 * ZONE_GOLD_GRAVEYARD.
 */
#include "conditions/piece_is_non_local.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

piece_is_non_local::piece_is_non_local() : condition("Piece is non local") {
    type_id = CONDITION_TYPE_PIECE_IS_NON_LOCAL;
}

// Both zones must be known. A piece in a lower-numbered zone fails even when that zone is not the
// reference one.
bool piece_is_non_local::test_piece(game_state*, ability* source, piece* candidate) {
    if (source == nullptr || source->owner == nullptr) return false;
    const zone* reference = source->owner->zone;
    const zone* subject = candidate->zone;
    if (reference == nullptr || subject == nullptr) return false;
    return subject != reference && subject->id > ZONE_GOLD_GRAVEYARD;
}
