#include "conditions/zone_is_current_combat_cell.h"

#include "actions/action_attack.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"

zone_is_current_combat_cell::zone_is_current_combat_cell() : condition("Zone is current combat cell") {
    type_id = CONDITION_TYPE_ZONE_IS_CURRENT_COMBAT_CELL;
}

bool zone_is_current_combat_cell::test_zone(game_state* game, ability*, piece*, piece*, player*, zone* candidate) {
    // Only a strike sets the current battle, always to its regular attack,
    // whose target cell is the struck cell.
    const action_attack* battle = static_cast<const action_attack*>(game->current_battle);
    return battle != nullptr && battle->target_cell == candidate;
}
