/*
 * Passes a creature in a zone above ZONE_GOLD_GRAVEYARD that shares it with no creature of another
 * controller.
 */
#include "conditions/piece_is_unengaged.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

piece_is_unengaged::piece_is_unengaged() : condition("piece is unengaged") {
    type_id = CONDITION_TYPE_PIECE_IS_UNENGAGED;
}

// Pieces sharing the candidate's controller are skipped, the candidate among them. A non-creature
// of another controller, such as a location, does not engage it.
bool piece_is_unengaged::test_piece(game_state*, ability*, piece* candidate) {
    if (!candidate->is_creature) return false;
    if (candidate->zone == nullptr || candidate->zone->id <= ZONE_GOLD_GRAVEYARD) return false;
    for (const piece* other : candidate->zone->pieces) {
        if (other->controller == candidate->controller) continue;
        if (other->is_creature) return false;
    }
    return true;
}
