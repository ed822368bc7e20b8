#pragma once

#include <vector>

#include "conditions/condition.h"

class ability;
class calculation;
class game_state;
class piece;

// "Deal N damage to every matching piece": the rule shared by an activated
// and a triggered form. The amount is fixed when the ability is activated or
// triggered; on resolving, every piece of the game that meets the conditions
// and may take this ability's damage is collected, and the player then hits
// them one at a time, in the order of their choosing, each once. The
// resolution is reported once, at once, with no target.
//
// The forms hand their own ability to the operations here. The conditions
// and the calculation are referred to, not owned.
class deal_damage {
public:
    // The pieces collected by the running resolution; empty between
    // resolutions (journaled).
    std::vector<piece*> targets;
    condition_list piece_conditions;
    calculation* amount_calculation;
    // Kept for copies; no rule here reads it.
    int num_targets;
    // An ABILITY_TYPE_* value from the piece file (0 for an unknown name);
    // kept for copies, read by no rule here.
    int ability_category_type;
    // The amount at the last activation or trigger (journaled).
    int amount_value;

    deal_damage(calculation* amount_calculation, int ability_category_type, const condition_list& piece_conditions,
                int num_targets);

    // Fixes the amount for this use and forgets earlier targets.
    void reset(game_state* game, ability* self);
    // Offers the damage to the collected pieces; always false.
    bool resolve(game_state* game, ability* self);
};
