#pragma once

#include "abilities/framework/ability.h"

// An ability a player chooses to use and pays for: with blades, with spawn
// points, or as a shield.
class activated_ability : public ability {
public:
    // An ACTIVATED_ABILITY_ACTIVATION_TYPE_* value.
    int activation_type;
    // An ACTIVATED_ABILITY_ACTIVATION_COST_* value.
    int activation_cost;

    activated_ability(piece* owner, int activation_type, int activation_cost);

    // Whether the ability can resolve now; by default whether its situation
    // conditions hold.
    virtual bool can_resolve(game_state* game);
};
