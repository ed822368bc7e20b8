/*
 * Condition passing a piece in the context zone of the asking ability's parent ability, read at
 * test time.
 */
#include "conditions/piece_in_parent_ability_context_zone.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

piece_in_parent_ability_context_zone::piece_in_parent_ability_context_zone()
    : condition("Piece in parent ability context zone") {
    type_id = CONDITION_TYPE_PIECE_IN_PARENT_ABILITY_CONTEXT_ZONE;
}

bool piece_in_parent_ability_context_zone::test_piece(game_state*, ability* source, piece* candidate) {
    // An ability with no parent has no zone to match, so nothing passes.
    if (source == nullptr || source->parent_ability == nullptr) return false;
    const zone* parent_zone = source->parent_ability->context_zone;
    // The null check keeps a piece with no zone from matching a parent with no context zone.
    return parent_zone != nullptr && candidate->zone == parent_zone;
}
