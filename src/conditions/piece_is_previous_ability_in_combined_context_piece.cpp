/*
 * Passes the context piece of the first part of the enclosing combined ability whose type id
 * differs from the asking ability's.
 */
#include "conditions/piece_is_previous_ability_in_combined_context_piece.h"

#include "abilities/framework/activated_combined_ability.h"
#include "foundation/condition_types.h"

piece_is_previous_ability_in_combined_context_piece::piece_is_previous_ability_in_combined_context_piece()
    : condition("Piece is previous ability in combined context piece") {
    type_id = CONDITION_TYPE_PIECE_IS_PREVIOUS_ABILITY_IN_COMBINED_CONTEXT_PIECE;
}

// No ability, or a parent that is not an activated_combined_ability, fails every piece.
bool piece_is_previous_ability_in_combined_context_piece::test_piece(game_state*, ability* source,
                                                                     piece* candidate) {
    if (source == nullptr) return false;
    const activated_combined_ability* combined =
        dynamic_cast<const activated_combined_ability*>(source->parent_ability);
    if (combined == nullptr) return false;
    // Every part with the asking ability's type id is skipped, the asking ability and any other
    // part of that type alike. The first remaining part decides at once. With part types 7, 7, 9
    // and an asking type of 7, the type-9 part decides.
    for (const activated_ability* part : combined->parts) {
        if (part->type_id == source->type_id) continue;
        // A null context piece fails even a null candidate.
        return part->context_piece != nullptr && part->context_piece == candidate;
    }
    return false;
}
