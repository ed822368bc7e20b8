#pragma once

#include "abilities/framework/activated_ability.h"

// Blackmail: for the running strike, the player who used it chooses the
// attacking pieces' blade abilities and becomes the player for whom they
// resolve. The assignment of damage is left alone. With no strike running
// it does nothing.
class blackmail : public activated_ability {
public:
    blackmail(piece* owner, int activation_type, int activation_cost);

    // Hands both blade roles of the running strike to the ability's player
    // (journaled) and reports the resolution; offers nothing.
    bool resolve(game_state* game) override;
};
