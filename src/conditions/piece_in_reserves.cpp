/*
 * Condition passing a piece whose zone id falls in the reserves range.
 */
#include "conditions/piece_in_reserves.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

piece_in_reserves::piece_in_reserves() : condition("Piece in reserves") {
    type_id = CONDITION_TYPE_PIECE_IN_RESERVES;
}

bool piece_in_reserves::test_piece(game_state*, ability*, piece* candidate) {
    // Inclusive range from ZONE_SILVER_RESERVES to ZONE_GOLD_RESERVES; a piece with no zone fails.
    return candidate->zone != nullptr && candidate->zone->id >= ZONE_SILVER_RESERVES &&
           candidate->zone->id <= ZONE_GOLD_RESERVES;
}
