/*
 * Passes any piece other than the ability's current context piece.
 */
#include "conditions/piece_is_not_ability_context_piece.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"

piece_is_not_ability_context_piece::piece_is_not_ability_context_piece() : condition("is not ability context piece") {
    type_id = CONDITION_TYPE_PIECE_IS_NOT_ABILITY_CONTEXT_PIECE;
}

// A null ability fails every piece. A null context piece differs from every candidate that is not
// null, so such a candidate passes.
bool piece_is_not_ability_context_piece::test_piece(game_state*, ability* source, piece* candidate) {
    return source != nullptr && source->context_piece != candidate;
}
