#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// Deadeye Warpstrike X: when the owner is disrupted and moved out of its
// cell, it makes one special attack on an enemy creature of its
// controller's choice that stands in another cell, X being that enemy's
// current defense. One attack is offered per such enemy, in the order of
// the opponent's pieces; there is no pass.
class warpstrike_deadeye : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_WARPSTRIKE_DEADEYE;

    explicit warpstrike_deadeye(piece* owner);
    ~warpstrike_deadeye() override;

    // The disrupted piece is the owner; the trigger conditions are not
    // asked.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Offers the attacks in one step.
    bool resolve(game_state* game) override;
};
