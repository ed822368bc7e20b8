#pragma once

#include "abilities/framework/activated_ability.h"

// Deathboon: the player chooses a local enemy creature. If it is destroyed
// before the combat ends, a creature of the owner's controller goes from
// that player's graveyard to that player's reserves.
//
// Steps: 1 choose the creature, 2 set up the move on its destruction.
class deathboon : public activated_ability {
public:
    // The creature chosen in step 1; null until then (journaled).
    piece* chosen_piece;

    deathboon(piece* owner, int activation_type, int activation_cost);

    // Nothing to bind.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Back to step 1 with no chosen piece. The context piece and zone are
    // left as they are.
    void reset(game_state* game) override;
    bool resolve(game_state* game) override;
    // Records the chosen creature and moves on to step 2.
    void on_sub_action_done(game_state* game, action* child, bool more) override;

private:
    // Reports the resolution, for the chosen piece when there is one.
    void finish(game_state* game);
};
