/*
 * Condition comparing a piece's defense, as the game's defense modifier hooks give it at test
 * time, with a stored number.
 */
#include "conditions/piece_defense_equals.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "journal/hooks/value_hook_runners.h"

piece_defense_equals::piece_defense_equals(int val_) : condition("defense =="), val(val_) {
    type_id = CONDITION_TYPE_PIECE_DEFENSE_EQUALS;
}

bool piece_defense_equals::test_piece(game_state* game, ability*, piece* candidate) {
    // Computed afresh at every test, so a changed modifier counts at once.
    return run_defense_modifiers(game->defense_modifiers, game, candidate) == val;
}
