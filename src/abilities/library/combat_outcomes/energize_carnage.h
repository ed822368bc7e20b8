#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

class piece;

// Carnage Energize X: notes the enemy creatures of the owner's cell; each of
// them destroyed before the combat ends gives the owner's controller one
// more spawn point at that player's next spawn phase.
class energize_carnage : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_ENERGIZE_CARNAGE;

    energize_carnage(piece* owner, int activation_type, int activation_cost);

    // Files the counting effect until the combat ends (only when there is
    // an enemy creature to note) and reports the resolution. Always false.
    bool resolve(game_state* game) override;

private:
    // The noted enemies of one resolution; the effect keeps its own copy.
    std::vector<piece*> local_enemies;
};
