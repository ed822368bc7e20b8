/*
 * Rolls the six-sided die for the controller of the asking ability's piece, the same way
 * d6_roll_result does; without a controller it gives 0 and makes no roll.
 */
#include "calculations/initiative_die_roll_result.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"

initiative_die_roll_result::initiative_die_roll_result() : calculation("initiative die roll") {
    type_id = CALCULATION_TYPE_INITIATIVE_DIE_ROLL_RESULT;
}

int initiative_die_roll_result::evaluate(game_state* game, ability* source, const calculation_extra&) const {
    player* roller = ability_piece_controller(source);
    return roller == nullptr ? 0 : game->roll_d6(roller);
}
