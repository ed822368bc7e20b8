#pragma once

#include "abilities/framework/activated_ability.h"

// Daze: the player chooses a targetable enemy creature in the owner's cell;
// it cannot make a deathblow until the end of the current phase.
class daze : public activated_ability {
public:
    daze(piece* owner, int activation_type, int activation_cost);

    // Offers one deathblow veto per eligible local enemy creature, in the
    // zone's order; one step.
    bool resolve(game_state* game) override;
    // Files the chosen veto to end with the phase and reports its piece.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
};
