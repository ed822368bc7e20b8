/*
 * Passes a piece whose current power, as the power hooks give it, equals val exactly.
 */
#include "conditions/piece_power_equals.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "journal/hooks/value_hook_runners.h"

piece_power_equals::piece_power_equals(int val_) : condition("power =="), val(val_) {
    type_id = CONDITION_TYPE_PIECE_POWER_EQUALS;
}

// The game must not be null, as the hooks are read through it.
bool piece_power_equals::test_piece(game_state* game, ability*, piece* candidate) {
    return run_power_modifiers(game->power_modifiers, game, candidate) == val;
}
