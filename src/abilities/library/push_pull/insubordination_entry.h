#pragma once

#include "abilities/framework/triggered_ability.h"

// Insubordination (Entry): when its event comes, the owner, if it may
// move, rolls a d6 and slides one cell to its right on an odd result, to
// its left on an even one, if that cell exists and may be entered.
class insubordination_entry : public triggered_ability {
public:
    insubordination_entry(piece* owner, int trigger_event, const condition_list& trigger_conditions);

    // Offers the one slide, if any; one step, always false.
    bool resolve(game_state* game) override;
};
