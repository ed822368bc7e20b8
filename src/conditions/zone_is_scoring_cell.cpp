/*
 * Passes by one of two rules, and the score given to the constructor chooses between them.
 */
#include "conditions/zone_is_scoring_cell.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/zone.h"

zone_is_scoring_cell::zone_is_scoring_cell(int score_) : condition("Zone is scoring cell"), score(score_) {
    type_id = CONDITION_TYPE_ZONE_IS_SCORING_CELL;
}

bool zone_is_scoring_cell::test_zone(game_state* game, ability*, piece*, piece*, player* pl, zone* candidate) {
    // -1 asks the game's scoring test for the player; any other score compares conquest values
    // instead, so score 2 passes a zone whose conquest_value is 2 at index 0 or 1.
    if (score == -1) return pl != nullptr && game->is_scoring_cell(candidate, pl);
    return candidate->conquest_value[0] == score || candidate->conquest_value[1] == score;
}
