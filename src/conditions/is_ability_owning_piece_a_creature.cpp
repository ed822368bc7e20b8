/*
 * Condition reading the is_creature flag of the ability's piece.
 */
#include "conditions/is_ability_owning_piece_a_creature.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

is_ability_owning_piece_a_creature::is_ability_owning_piece_a_creature()
    : condition("Ability owning piece is a creature") {
    type_id = CONDITION_TYPE_IS_ABILITY_OWNING_PIECE_A_CREATURE;
    tag = "{Creature}";
}

bool is_ability_owning_piece_a_creature::test_situation(game_state*, ability* source) {
    piece* owner = source != nullptr ? source->owner : nullptr;
    // Unlike the zone-based conditions, a piece with no zone or controller can still pass here.
    return owner != nullptr && owner->is_creature;
}
