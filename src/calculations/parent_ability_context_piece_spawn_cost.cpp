/*
 * Returns the spawn_cost field of the context piece held by the asking ability's parent ability.
 * No modifier hooks or game state are read.
 */
#include "calculations/parent_ability_context_piece_spawn_cost.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

parent_ability_context_piece_spawn_cost::parent_ability_context_piece_spawn_cost()
    : calculation("parent ability context piece spawn cost") {
    type_id = CALCULATION_TYPE_PARENT_ABILITY_CONTEXT_PIECE_SPAWN_COST;
}

int parent_ability_context_piece_spawn_cost::evaluate(game_state*, ability* source,
                                                      const calculation_extra&) const {
    // Both the asking ability and its parent are dereferenced in turn, so either one being null
    // gives 0.
    if (source == nullptr || source->parent_ability == nullptr) return 0;
    const piece* chosen = source->parent_ability->context_piece;
    return chosen == nullptr ? 0 : chosen->spawn_cost;
}
