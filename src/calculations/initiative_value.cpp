/*
 * Computes a player's current initiative value by running the game's initiative value modifier
 * hooks for the player that player_meant picks. evaluate returns 0 whenever no player is picked.
 */
#include "calculations/initiative_value.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"

initiative_value::initiative_value() : calculation("initiative die roll") {
    type_id = CALCULATION_TYPE_INITIATIVE_VALUE;
}

player* initiative_value::player_meant(ability* source, const calculation_extra& extra) {
    // The asking ability is needed in every case.
    player* side = ability_piece_controller(source);
    // With nothing handed in, the asking ability's controller is used. A handed-in value that is
    // not a piece makes as_piece null, and the result is null.
    if (side == nullptr || extra.is_none()) return side;
    const piece* p = extra.as_piece();
    return p == nullptr ? nullptr : p->controller;
}

int initiative_value::evaluate(game_state* game, ability* source, const calculation_extra& extra) const {
    player* side = player_meant(source, extra);
    if (side == nullptr) return 0;
    return run_initiative_value_modifiers(game->initiative_value_modifiers, game, side);
}
