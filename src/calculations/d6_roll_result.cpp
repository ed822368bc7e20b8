/*
 * Rolls the game's six-sided die for the controller of the asking ability's piece, or gives 0
 * without a roll when no controller is found.
 */
#include "calculations/d6_roll_result.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"

d6_roll_result::d6_roll_result() : calculation("d6 roll") { type_id = CALCULATION_TYPE_D6_ROLL_RESULT; }

int d6_roll_result::evaluate(game_state* game, ability* source, const calculation_extra&) const {
    player* roller = ability_piece_controller(source);
    return roller == nullptr ? 0 : game->roll_d6(roller);
}
