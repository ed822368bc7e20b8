#pragma once

#include <memory>
#include <string>

#include "abilities/framework/activated_ability.h"

class calculation;
class effect_add_to_combat_damage;

// "Deal +N damage this combat": while an attack is running, offers the
// calculation's value as extra damage of that attack, through the one damage
// effect the ability keeps and re-arms at every use. Outside a combat it
// offers nothing.
class add_to_combat_damage : public activated_ability {
public:
    static const int class_type_id = 10014;

    std::unique_ptr<effect_add_to_combat_damage> damage_effect;
    // Referred to, not owned.
    calculation* amount_calculation;

    add_to_combat_damage(piece* owner, calculation* amount_calculation, const std::string& desc,
                         const std::string& desc_long, int activation_type, int activation_cost);
    ~add_to_combat_damage() override;

    bool resolve(game_state* game) override;
};
