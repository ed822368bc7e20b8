#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"

// Triggered: when its event comes and the trigger conditions hold, disrupts
// one piece of the game that matches the piece conditions, as the activated
// form does. It reports no resolution of its own.
class disrupt_piece_triggered : public triggered_ability {
public:
    condition_list piece_conditions;
    bool is_may_ability;

    disrupt_piece_triggered(piece* owner, const condition_list& piece_conditions, bool is_may_ability,
                            int trigger_event, const condition_list& trigger_conditions, const std::string& desc,
                            const std::string& desc_long);

    // Offers the choices; one step, always false.
    bool resolve(game_state* game) override;
};
