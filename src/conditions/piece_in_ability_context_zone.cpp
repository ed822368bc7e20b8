/*
 * Condition passing a piece that stands in the asking ability's current context zone.
 */
#include "conditions/piece_in_ability_context_zone.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

piece_in_ability_context_zone::piece_in_ability_context_zone() : condition("Piece in ability context zone") {
    type_id = CONDITION_TYPE_PIECE_IN_ABILITY_CONTEXT_ZONE;
}

bool piece_in_ability_context_zone::test_piece(game_state*, ability* source, piece* candidate) {
    // No ability or no context zone means no match, so a piece with a null zone never passes
    // either.
    if (source == nullptr || source->context_zone == nullptr) return false;
    return candidate->zone == source->context_zone;
}
