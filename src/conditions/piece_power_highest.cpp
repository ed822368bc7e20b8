/*
 * Selects the pieces with the extreme power among those matching piece_conditions, with the whole
 * search left to holds_extreme.
 */
#include "conditions/piece_power_highest.h"

#include "conditions/piece_extreme.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"

piece_power_highest::piece_power_highest(const condition_list& piece_conditions_)
    : condition("power highest piece"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_PIECE_POWER_HIGHEST;
}

// The nested conditions belong to the program; only the list goes.
piece_power_highest::~piece_power_highest() {}

// holds_extreme gets true and -9999 where the life variant passes false and 9999. The lambda gives
// each piece's current power through the power hooks.
bool piece_power_highest::test_piece(game_state* game, ability* source, piece* candidate) {
    return holds_extreme(game, source, candidate, piece_conditions, true, -9999,
                         [game](piece* p) { return run_power_modifiers(game->power_modifiers, game, p); });
}
