/*
 * Piece condition comparing the candidate's four printed aspect cost fields with the four stored
 * counts.
 */
#include "conditions/piece_aspect_cost_equals.h"

#include "foundation/condition_types.h"
#include "game/piece.h"

piece_aspect_cost_equals::piece_aspect_cost_equals(int valor_, int fear_, int madness_, int passion_)
    : condition("aspect cost =="), valor(valor_), fear(fear_), madness(madness_), passion(passion_) {
    type_id = CONDITION_TYPE_PIECE_ASPECT_COST_EQUALS;
}

bool piece_aspect_cost_equals::test_piece(game_state*, ability*, piece* candidate) {
    // Example: counts 2, 1, 0, 0 reject a piece costing valor 2, fear 1 and madness 1.
    return candidate->aspect_cost_valor == valor && candidate->aspect_cost_fear == fear &&
           candidate->aspect_cost_madness == madness && candidate->aspect_cost_passion == passion;
}
