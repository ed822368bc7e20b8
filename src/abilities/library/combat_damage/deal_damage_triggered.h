#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"
#include "abilities/library/combat_damage/deal_damage.h"

// The triggered form of deal_damage: the amount is fixed at the trigger, and
// the ability is queued for its piece's controller.
class deal_damage_triggered : public triggered_ability, public deal_damage {
public:
    static const int class_type_id = 10337;

    deal_damage_triggered(piece* owner, int trigger_event, const condition_list& trigger_conditions,
                          calculation* amount_calculation, int ability_category_type,
                          const condition_list& piece_conditions, int num_targets, const std::string& desc,
                          const std::string& desc_long);
    ~deal_damage_triggered() override;

    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
};
