#pragma once

#include "abilities/framework/triggered_ability.h"

// "Bloodtax": when its event comes and the trigger conditions hold, no
// player scores conquest points for claiming cells for the rest of the
// turn. No choice and no report of its own.
class bloodtax : public triggered_ability {
public:
    static const int class_type_id = 10103;

    bloodtax(piece* owner, int trigger_event, const condition_list& trigger_conditions);
    ~bloodtax() override;

    bool resolve(game_state* game) override;
};
