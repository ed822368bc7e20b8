/*
 * Passes a piece standing in the same zone as the ability's piece, or in a zone found in that
 * zone's adjacent list.
 */
#include "conditions/piece_is_local_or_adjacent.h"

#include <algorithm>

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

piece_is_local_or_adjacent::piece_is_local_or_adjacent() : condition("Piece is local or adjacent") {
    type_id = CONDITION_TYPE_PIECE_IS_LOCAL_OR_ADJACENT;
}

// Adjacency is looked up only in the reference zone's list, never in the candidate's. A missing
// ability, owner or zone on either side fails.
bool piece_is_local_or_adjacent::test_piece(game_state*, ability* source, piece* candidate) {
    if (source == nullptr || source->owner == nullptr) return false;
    const zone* reference = source->owner->zone;
    const zone* subject = candidate->zone;
    if (reference == nullptr || subject == nullptr) return false;
    if (subject == reference) return true;
    return std::find(reference->adjacent.begin(), reference->adjacent.end(), subject) != reference->adjacent.end();
}
