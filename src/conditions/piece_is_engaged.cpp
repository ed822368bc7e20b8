/*
 * Condition passing a creature on the board that shares its zone with a creature of another
 * controller.
 */
#include "conditions/piece_is_engaged.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

piece_is_engaged::piece_is_engaged() : condition("piece is engaged") {
    type_id = CONDITION_TYPE_PIECE_IS_ENGAGED;
}

bool piece_is_engaged::test_piece(game_state*, ability*, piece* candidate) {
    if (!candidate->is_creature) return false;
    // Zone ids up to ZONE_GOLD_GRAVEYARD are off the board.
    if (candidate->zone == nullptr || candidate->zone->id <= ZONE_GOLD_GRAVEYARD) return false;
    for (const piece* other : candidate->zone->pieces) {
        // Pieces with the same controller, the candidate included, are skipped.
        if (other->controller == candidate->controller) continue;
        // Only controllers are compared, so an uncontrolled creature counts against a controlled
        // one.
        if (other->is_creature) return true;
    }
    return false;
}
