#pragma once

#include "abilities/framework/triggered_ability.h"

// Disarm X: when an opponent chooses the owner's cell for a strike, the
// owner's controller chooses a local enemy creature of spawn cost X or less
// (or of variable cost); it cannot be declared as an attacker until the
// combat ends.
class disarm : public triggered_ability {
public:
    int spawn_cost_bound;

    disarm(piece* owner, int spawn_cost_bound);

    // The strike (the event data) is in the owner's cell and made by
    // another player than the owner's controller. The trigger conditions
    // are not asked.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Offers the choices; one step.
    bool resolve(game_state* game) override;
    // Bars the chosen piece from attacking until the combat ends.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
};
