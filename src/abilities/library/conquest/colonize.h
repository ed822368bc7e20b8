#pragma once

#include "abilities/framework/activated_ability.h"

// "Colonize X": when it resolves, the cell its piece stands in becomes a
// scoring cell of the piece's controller for the rest of the turn, worth X
// conquest points to that player if claimed. The resolution is reported
// without targets; no choice.
class colonize : public activated_ability {
public:
    static const int class_type_id = 10202;

    int amount;

    colonize(piece* owner, int amount, int activation_type, int activation_cost);
    ~colonize() override;

    bool resolve(game_state* game) override;
};
