/*
 * Triggered form of the cell protection. It inherits the shared rule privately, with only
 * expire_id made public again. Unlike the activated form it has no cost, but it has a trigger
 * event and trigger conditions. Its type id is the ABILITY_TYPE constant that the triggered
 * builder is registered under.
 */
#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/restrictions/no_damage_assign_in_cell.h"

// The triggered form of no damage assignment in a chosen cell.
class no_damage_assign_in_cell_triggered : public triggered_ability, private no_damage_assign_in_cell {
public:
    static const int class_type_id = ABILITY_TYPE_NO_DAMAGE_ASSIGN_IN_CELL_TRIGGERED;

    no_damage_assign_in_cell_triggered(piece* owner, const condition_list& cell_conditions, int trigger_event,
                                       const condition_list& trigger_conditions, int expire_id,
                                       const std::string& desc, const std::string& desc_long);

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
    using no_damage_assign_in_cell::expire_id;
};
