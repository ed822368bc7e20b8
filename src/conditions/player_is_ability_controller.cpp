/*
 * Passes a player only when it is the player the asking ability acts for.
 */
#include "conditions/player_is_ability_controller.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"

player_is_ability_controller::player_is_ability_controller() : condition("Player is ability controller") {
    type_id = CONDITION_TYPE_PLAYER_IS_ABILITY_CONTROLLER;
}

bool player_is_ability_controller::test_player(game_state*, ability* source, piece*, player* candidate) {
    // Reads source->player rather than the piece's controller, so a piece changing hands leaves
    // the answer unchanged.
    return source != nullptr && source->player == candidate;
}
