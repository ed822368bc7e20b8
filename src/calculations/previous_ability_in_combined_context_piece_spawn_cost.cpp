/*
 * Finds the first part, in the combined parent of the asking ability, whose type_id equals the
 * asking ability's own. It returns the spawn_cost of that part's context piece.
 */
#include "calculations/previous_ability_in_combined_context_piece_spawn_cost.h"

#include "abilities/framework/activated_combined_ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

previous_ability_in_combined_context_piece_spawn_cost::previous_ability_in_combined_context_piece_spawn_cost()
    : calculation("previous ability in combined context piece spawn cost") {
    type_id = CALCULATION_TYPE_PREVIOUS_ABILITY_IN_COMBINED_CONTEXT_PIECE_SPAWN_COST;
}

int previous_ability_in_combined_context_piece_spawn_cost::evaluate(game_state*, ability* source,
                                                                    const calculation_extra&) const {
    if (source == nullptr) return 0;
    const activated_combined_ability* combined =
        dynamic_cast<const activated_combined_ability*>(source->parent_ability);
    if (combined == nullptr) return 0;
    // The loop stops at the first type match. With parts of types A, B, A and the second A asking,
    // the first A's context piece is read. With no match at all, the result is 0.
    for (const activated_ability* part : combined->parts) {
        if (part->type_id != source->type_id) continue;
        return part->context_piece == nullptr ? 0 : part->context_piece->spawn_cost;
    }
    return 0;
}
