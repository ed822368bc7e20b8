/*
 * Condition passing a piece whose zone appears in the adjacent list of the zone of the ability's
 * piece.
 */
#include "conditions/piece_is_adjacent.h"

#include <algorithm>

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

piece_is_adjacent::piece_is_adjacent() : condition("Piece is adjacent") {
    type_id = CONDITION_TYPE_PIECE_IS_ADJACENT;
}

bool piece_is_adjacent::test_piece(game_state*, ability* source, piece* candidate) {
    // No ability, no owner, or no zone on either side means no match.
    if (source == nullptr || source->owner == nullptr) return false;
    const zone* reference = source->owner->zone;
    const zone* subject = candidate->zone;
    if (reference == nullptr || subject == nullptr) return false;
    // Unlike the row and column tests, the reference zone is not added, so a piece in the same
    // cell passes only if adjacent lists that cell.
    return std::find(reference->adjacent.begin(), reference->adjacent.end(), subject) != reference->adjacent.end();
}
