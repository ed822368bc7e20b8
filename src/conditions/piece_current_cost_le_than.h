#pragma once

#include "conditions/condition.h"

class calculation;

// The piece's current spawn cost (what its controller would pay for it now:
// the spawn-cost rules at the controller's portal plus the aspect costs its
// controller's pieces on the board and in the graveyard do not cover) is at
// most the amount the calculation gives now (evaluated afresh at every test
// with the asking ability and no extra). Without a calculation (a file gave
// none that could be read), or for a piece without a controller, no piece
// passes.
class piece_current_cost_le_than : public condition {
public:
    // The amount; may be null. It belongs to the program, not to the
    // condition.
    calculation* cost_calculation;

    explicit piece_current_cost_le_than(calculation* cost_calculation);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
