/*
 * Piece condition requiring each printed aspect cost of the candidate to reach its stored count.
 */
#include "conditions/piece_aspect_cost_ge_than.h"

#include "foundation/condition_types.h"
#include "game/piece.h"

namespace {

// A required count of 0 asks nothing of the cost.
bool covers(int cost, int required) { return required == 0 || cost >= required; }

}  // namespace

piece_aspect_cost_ge_than::piece_aspect_cost_ge_than(int valor_, int fear_, int madness_, int passion_)
    : condition("aspect cost >="), valor(valor_), fear(fear_), madness(madness_), passion(passion_) {
    type_id = CONDITION_TYPE_PIECE_ASPECT_COST_GE_THAN;
}

bool piece_aspect_cost_ge_than::test_piece(game_state*, ability*, piece* candidate) {
    // Example: counts 2, 0, 0, 0 pass a piece with valor 3 and fear 0, and reject one with valor
    // 1.
    return covers(candidate->aspect_cost_valor, valor) && covers(candidate->aspect_cost_fear, fear) &&
           covers(candidate->aspect_cost_madness, madness) && covers(candidate->aspect_cost_passion, passion);
}
