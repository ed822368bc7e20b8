/*
 * Condition passing the piece with the lowest defense among the pieces that match a nested
 * condition list, leaving the search to holds_extreme.
 */
#include "conditions/piece_defense_lowest.h"

#include "conditions/piece_extreme.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"

piece_defense_lowest::piece_defense_lowest(const condition_list& piece_conditions_)
    : condition("defense lowest piece"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_PIECE_DEFENSE_LOWEST;
}

// The nested conditions belong to the program; only the list goes.
piece_defense_lowest::~piece_defense_lowest() {}

bool piece_defense_lowest::test_piece(game_state* game, ability* source, piece* candidate) {
    // false asks for the lowest, and 9999 is the starting value: with defenses 2, 1 and 1 among
    // the matching pieces, both pieces at 1 pass.
    return holds_extreme(game, source, candidate, piece_conditions, false, 9999,
                         [game](piece* p) { return run_defense_modifiers(game->defense_modifiers, game, p); });
}
