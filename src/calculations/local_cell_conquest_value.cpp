/*
 * Reads the conquest value of the zone holding the asking ability's piece, for that piece's
 * controller, through the game's cell conquest modifier hooks. The extra is ignored.
 */
#include "calculations/local_cell_conquest_value.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"

local_cell_conquest_value::local_cell_conquest_value() : calculation("Reroll dice == scoring cell value") {
    type_id = CALCULATION_TYPE_LOCAL_CELL_CONQUEST_VALUE;
}

int local_cell_conquest_value::evaluate(game_state* game, ability* source, const calculation_extra&) const {
    if (source == nullptr) return 0;
    piece* own = source->owner;
    // The zone and the controller are both passed to the hooks, so if either is missing the result
    // is 0 and no hook runs.
    if (own == nullptr || own->zone == nullptr || own->controller == nullptr) return 0;
    return run_cell_conquest_modifiers(game->cell_conquest_modifiers, game, own->zone, own->controller);
}
