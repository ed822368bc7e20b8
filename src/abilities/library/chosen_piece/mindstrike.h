#pragma once

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "foundation/die.h"

// "Mindstrike X": the player chooses a creature in the opponent's reserves
// that this ability may target, then rolls X attack dice outside any
// attack. When the damage the faces show reaches the creature's current
// life, the creature is moved (not destroyed) to its controller's
// graveyard. With no such creature the ability resolves at once without a
// target.
//
// Steps (the action state, journaled): 1 offer the creatures, 2 roll.
class mindstrike : public activated_ability {
public:
    // X, the number of attack dice.
    int amount;
    // The chosen creature (journaled); null until chosen.
    piece* target;

    mindstrike(piece* owner, int amount, int activation_type, int activation_cost);

    // Back to step 1 with no target.
    void reset(game_state* game) override;
    // True while the creature choice is offered.
    bool resolve(game_state* game) override;
    // The chosen creature is the target; the roll comes next.
    void on_sub_action_done(game_state* game, action* child, bool more) override;

private:
    // Rolls and, when the damage reaches the target's life, moves it.
    void roll_against_target(game_state* game);
    // The dice rolled, reused from roll to roll.
    std::vector<die> dice_;
};
