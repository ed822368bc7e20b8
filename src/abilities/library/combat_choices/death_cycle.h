#pragma once

#include "abilities/framework/activated_ability.h"

// Death Cycle: the player chooses a local creature, friend or foe, which is
// marked for destruction (when it may be destroyed). Its controller may then
// put a reserve creature of no higher printed spawn cost into the owner's
// cell, whatever the stacking limit, or pass.
//
// Steps: 1 choose the creature, 2 offer the move to its controller.
class death_cycle : public activated_ability {
public:
    // The creature chosen in step 1; null until then (journaled).
    piece* chosen_piece;

    death_cycle(piece* owner, int activation_type, int activation_cost);

    // Nothing to bind.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Back to step 1 with no chosen piece. The context piece and zone are
    // left as they are.
    void reset(game_state* game) override;
    bool resolve(game_state* game) override;
    // A chosen creature: moves on to step 2 and marks it for destruction.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
};
