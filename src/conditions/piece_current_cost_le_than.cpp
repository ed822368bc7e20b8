#include "conditions/piece_current_cost_le_than.h"

#include "calculations/calculation.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"

piece_current_cost_le_than::piece_current_cost_le_than(calculation* cost_calculation_)
    : condition("spawn cost le than calculated amount"), cost_calculation(cost_calculation_) {
    type_id = CONDITION_TYPE_PIECE_CURRENT_COST_LE_THAN;
}

bool piece_current_cost_le_than::test_piece(game_state* game, ability* source, piece* candidate) {
    if (cost_calculation == nullptr) return false;
    const int amount = cost_calculation->evaluate(game, source, calculation_extra::none());
    // The current cost is the controller's cost; a piece loaded by itself has
    // none to pay it.
    if (candidate->controller == nullptr) return false;
    return amount >= game->get_total_spawn_cost(candidate);
}
