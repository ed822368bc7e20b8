/*
 * Builds the condition that passes a piece with the lowest printed spawn cost among the pieces
 * passing its filter; the test hands the filter and a reader of each piece's spawn_cost to
 * holds_extreme, which does the comparing.
 */
#include "conditions/piece_spawn_cost_lowest.h"

#include "conditions/piece_extreme.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

piece_spawn_cost_lowest::piece_spawn_cost_lowest(const condition_list& piece_conditions_)
    : condition("spawn cost lowest piece"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_PIECE_SPAWN_COST_LOWEST;
}

// The nested conditions belong to the program; only the list goes.
piece_spawn_cost_lowest::~piece_spawn_cost_lowest() {}

bool piece_spawn_cost_lowest::test_piece(game_state* game, ability* source, piece* candidate) {
    // The lambda reads only the printed spawn_cost, so no spawn-cost rule or aspect cost enters
    // the comparison.
    return holds_extreme(game, source, candidate, piece_conditions, false, 9999,
                         [](piece* p) { return p->spawn_cost; });
}
