#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

// Trample: the player chooses a cell next to the owner's; until the end of
// the combat, the damage of the owner's regular attack may spill into that
// cell once every local enemy carries enough damage to be disrupted or
// destroyed. The rule itself is the trample effect this files.
class trample : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_TRAMPLE;

    trample(piece* owner, int activation_type, int activation_cost);
    ~trample() override;

    // The chosen cell: files the effect until the end of the combat and
    // reports.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Offers each cell next to the owner's; always false.
    bool resolve(game_state* game) override;
};
