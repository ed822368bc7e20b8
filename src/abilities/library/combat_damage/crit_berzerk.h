#pragma once

#include <memory>

#include "abilities/framework/activated_ability.h"

class effect_add_to_combat_damage;

// "Berzerk Crit X": while an attack runs, offers the owner's current life as
// extra damage of the attack, and files the owner's sacrifice for the end of
// the combat.
class crit_berzerk : public activated_ability {
public:
    static const int class_type_id = 10210;

    std::unique_ptr<effect_add_to_combat_damage> damage_effect;

    crit_berzerk(piece* owner, int activation_type, int activation_cost);
    ~crit_berzerk() override;

    bool resolve(game_state* game) override;
};
