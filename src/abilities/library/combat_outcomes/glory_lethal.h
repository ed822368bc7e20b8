#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

// Lethal Glory X: until the turn ends, every enemy creature destroyed gives
// the owner's controller X bonus conquest points.
class glory_lethal : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_GLORY_LETHAL;

    int amount;

    glory_lethal(piece* owner, int amount, int activation_type, int activation_cost);

    // Files the scoring effect until the turn ends. Always false.
    bool resolve(game_state* game) override;
};
