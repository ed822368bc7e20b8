#pragma once

#include <memory>
#include <string>

#include "abilities/framework/activated_ability.h"

class effect_add_to_combat_damage;

// "Deal +X damage this combat" (or -X): while an attack is running, X is the
// number of pieces of the game, in any zone, that meet every condition, and
// that much damage is added to the attack (taken away when add_to is false)
// through the damage effect the ability keeps and re-arms.
class add_to_combat_damage_x : public activated_ability {
public:
    static const int class_type_id = 10016;

    // Referred to, not owned; an empty list counts every piece.
    condition_list calc_x_conditions;
    bool add_to;
    std::unique_ptr<effect_add_to_combat_damage> damage_effect;

    add_to_combat_damage_x(piece* owner, const condition_list& calc_x_conditions, bool add_to,
                           const std::string& desc, const std::string& desc_long, int activation_type,
                           int activation_cost);
    ~add_to_combat_damage_x() override;

    bool resolve(game_state* game) override;
};
