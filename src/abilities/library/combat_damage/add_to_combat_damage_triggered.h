#pragma once

#include <memory>
#include <string>

#include "abilities/framework/triggered_ability.h"

class calculation;
class effect_add_to_combat_damage;

// The triggered form of add_to_combat_damage: when its trigger event passes
// its trigger conditions it is queued, and on resolving it offers the
// calculation's value as extra damage of the running attack, the attack
// being the effect's parent. With no attack running it offers nothing. It
// reports no resolution.
class add_to_combat_damage_triggered : public triggered_ability {
public:
    static const int class_type_id = 10015;

    std::unique_ptr<effect_add_to_combat_damage> damage_effect;
    // Referred to, not owned.
    calculation* amount_calculation;

    add_to_combat_damage_triggered(piece* owner, calculation* amount_calculation, int trigger_event,
                                   const condition_list& trigger_conditions, const std::string& desc,
                                   const std::string& desc_long);
    ~add_to_combat_damage_triggered() override;

    bool resolve(game_state* game) override;
};
