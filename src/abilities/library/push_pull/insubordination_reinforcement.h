#pragma once

#include "abilities/framework/triggered_ability.h"

// Insubordination (Reinforcement): when its event comes, a d6 is rolled
// for the owner's controller. Odd: the controller marks one enemy creature
// of the owner's cell for disruption. Even: every other friendly creature
// there that may be disrupted is marked. Then, outside a combat, the marked
// pieces are dealt with at once.
//
// Steps (the action's state): 1 roll, 2 handle the marks.
class insubordination_reinforcement : public triggered_ability {
public:
    insubordination_reinforcement(piece* owner, int trigger_event, const condition_list& trigger_conditions);

    // A chosen mark leads to step 2.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // A new resolution: step 1.
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
};
