/*
 * Condition passing a piece in the row of the ability's piece, using the reference zone's
 * same_number list plus the zone itself.
 */
#include "conditions/piece_in_same_row.h"

#include <algorithm>

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

piece_in_same_row::piece_in_same_row() : condition("Piece is in same row") {
    type_id = CONDITION_TYPE_PIECE_IN_SAME_ROW;
}

bool piece_in_same_row::test_piece(game_state*, ability* source, piece* candidate) {
    // The reference is the zone of the piece carrying the ability, so no ability or no owner means
    // no match.
    if (source == nullptr || source->owner == nullptr) return false;
    const zone* reference = source->owner->zone;
    const zone* subject = candidate->zone;
    if (reference == nullptr || subject == nullptr) return false;
    // A match in the reference zone's same_number list passes at once.
    if (std::find(reference->same_number.begin(), reference->same_number.end(), subject) !=
        reference->same_number.end()) {
        return true;
    }
    // Checked apart from the list, so the ability's own zone passes whether same_number holds it
    // or not.
    return subject == reference;
}
