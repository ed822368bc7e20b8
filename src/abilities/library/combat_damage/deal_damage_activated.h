#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/combat_damage/deal_damage.h"

// The activated form of deal_damage: the amount is fixed at activation.
class deal_damage_activated : public activated_ability, public deal_damage {
public:
    static const int class_type_id = 10326;

    deal_damage_activated(piece* owner, int activation_type, int activation_cost, calculation* amount_calculation,
                          int ability_category_type, const condition_list& piece_conditions, int num_targets,
                          const std::string& desc, const std::string& desc_long);
    ~deal_damage_activated() override;

    bool resolve(game_state* game) override;
    // Fixes the amount; the context piece and zone, never set here, are left.
    void reset(game_state* game) override;
};
