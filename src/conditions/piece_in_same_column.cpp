/*
 * Condition passing a piece in the column of the ability's piece, using the reference zone's
 * same_letter list plus the zone itself.
 */
#include "conditions/piece_in_same_column.h"

#include <algorithm>

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

piece_in_same_column::piece_in_same_column() : condition("Piece is in same column") {
    type_id = CONDITION_TYPE_PIECE_IN_SAME_COLUMN;
}

bool piece_in_same_column::test_piece(game_state*, ability* source, piece* candidate) {
    // The reference is the zone of the piece carrying the ability, so no ability or no owner means
    // no match.
    if (source == nullptr || source->owner == nullptr) return false;
    const zone* reference = source->owner->zone;
    const zone* subject = candidate->zone;
    if (reference == nullptr || subject == nullptr) return false;
    // A match in the reference zone's same_letter list passes at once.
    if (std::find(reference->same_letter.begin(), reference->same_letter.end(), subject) !=
        reference->same_letter.end()) {
        return true;
    }
    // Checked apart from the list, so the ability's own zone passes whether same_letter holds it
    // or not.
    return subject == reference;
}
