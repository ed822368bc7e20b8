/*
 * Passes the zones that the spawn phase lists as spawn cells for the side of the ability owner's
 * current controller.
 */
#include "conditions/zone_is_in_spawn_row_of_ability_owners_controller.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "turns/phase_spawn.h"

zone_is_in_spawn_row_of_ability_owners_controller::zone_is_in_spawn_row_of_ability_owners_controller()
    : condition("Zone is in spawn row of ability's owner's controller") {
    type_id = CONDITION_TYPE_ZONE_IS_IN_SPAWN_ROW_OF_ABILITY_OWNERS_CONTROLLER;
}

bool zone_is_in_spawn_row_of_ability_owners_controller::test_zone(game_state* game, ability* source, piece*, piece*,
                                                                  player*, zone* candidate) {
    // An ability with an owner and a live spawn phase are needed; game itself is read unchecked
    // and must not be null.
    if (source == nullptr || source->owner == nullptr || game->spawn_phase == nullptr) return false;
    // Gives the side index spawn_cells is read with: a controller equal to game->silver_player
    // reads spawn_cells[0], and any other, a null controller included, reads spawn_cells[1].
    const int side = source->owner->controller == game->silver_player ? 0 : 1;
    for (const zone* cell : game->spawn_phase->spawn_cells[side]) {
        if (cell == candidate) return true;
    }
    return false;
}
