/*
 * Looks up the victory points of the controller of the asking ability's piece, as found by
 * ability_piece_controller.
 */
#include "calculations/victory_points_ability_owning_piece_controller.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "players/player.h"

victory_points_ability_owning_piece_controller::victory_points_ability_owning_piece_controller()
    : calculation("Victory points for ability owning piece controller ") {
    type_id = CALCULATION_TYPE_VICTORY_POINTS_ABILITY_OWNING_PIECE_CONTROLLER;
}

int victory_points_ability_owning_piece_controller::evaluate(game_state* game, ability* source,
                                                             const calculation_extra&) const {
    const player* side = ability_piece_controller(source);
    if (side == nullptr) return 0;
    // Slot 0 of victory_points holds the silver player's points and slot 1 the other player's. The
    // slot is chosen from is_silver alone.
    return game->victory_points[side->is_silver ? 0 : 1];
}
