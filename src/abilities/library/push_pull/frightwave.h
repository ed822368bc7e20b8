#pragma once

#include <vector>

#include "abilities/framework/activated_ability.h"

// Frightwave: the owner's controller rolls a d6, then every enemy creature
// on the board whose printed spawn cost is at most the roll is pushed one
// cell further from the owner's cell, one push at a time, each creature at
// most once. The player picks each push among those still possible; the
// report names every pushed creature.
//
// Steps (the action's state): 1 roll, 2 push. The step, the roll and the
// pushed list change only through the journal.
class frightwave : public activated_ability {
public:
    std::vector<piece*> pushed;
    int roll;

    frightwave(piece* owner, int activation_type, int activation_cost);

    // Records a finished push and asks for damage to be handled before the
    // next one.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Rolls (step 1) and offers the pushes still possible (step 2); true
    // while one was offered.
    bool resolve(game_state* game) override;
    // A new use: step 1, nobody pushed.
    void reset(game_state* game) override;
};
