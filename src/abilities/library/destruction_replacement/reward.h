#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

// "Reward X": its player chooses an enemy creature in the owner's cell; if
// that creature is destroyed before the combat ends, the owner's controller
// gains bonus conquest equal to its spawn cost at its destruction. The
// waiting and the payment are an effect filed until the end of the combat.
class reward : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_REWARD;

    reward(piece* owner, int activation_type, int activation_cost);
    ~reward() override;

    // Files the reward on the chosen piece and reports it.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Offers each targetable enemy creature of the owner's zone; with none,
    // reports the resolution without targets.
    bool resolve(game_state* game) override;
};
