/*
 * Selects the pieces with the extreme life among those matching piece_conditions, with the whole
 * search left to holds_extreme.
 */
#include "conditions/piece_life_lowest.h"

#include "conditions/piece_extreme.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"

piece_life_lowest::piece_life_lowest(const condition_list& piece_conditions_)
    : condition("life lowest piece"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_PIECE_LIFE_LOWEST;
}

// The nested conditions belong to the program; only the list goes.
piece_life_lowest::~piece_life_lowest() {}

// holds_extreme gets false and 9999 where the power variant passes true and -9999. The lambda
// gives each piece's current life through the life hooks.
bool piece_life_lowest::test_piece(game_state* game, ability* source, piece* candidate) {
    return holds_extreme(game, source, candidate, piece_conditions, false, 9999,
                         [game](piece* p) { return run_life_modifiers(game->life_modifiers, game, p); });
}
