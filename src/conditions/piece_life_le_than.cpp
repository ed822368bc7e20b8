/*
 * Compares the candidate's current life, as the life hooks give it, with val.
 */
#include "conditions/piece_life_le_than.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "journal/hooks/value_hook_runners.h"

piece_life_le_than::piece_life_le_than(int val_) : condition("life le than piece"), val(val_) {
    type_id = CONDITION_TYPE_PIECE_LIFE_LE_THAN;
}

// The comparison is inclusive: with val 3, a piece of life 3 passes.
bool piece_life_le_than::test_piece(game_state* game, ability*, piece* candidate) {
    return run_life_modifiers(game->life_modifiers, game, candidate) <= val;
}
