/*
 * Declares the triggered form, which inherits the triggered machinery from one base and the cell
 * conditions and expiry from the shared rule.
 */
#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/rule_modifiers/cant_move_when_shifting.h"

// The triggered form of cant_move_when_shifting.
class cant_move_when_shifting_triggered : public triggered_ability, public cant_move_when_shifting {
public:
    // Handed to the triggered_ability base as this form's type id.
    static const int class_type_id = ABILITY_TYPE_CANT_MOVE_WHEN_SHIFTING_TRIGGERED;

    cant_move_when_shifting_triggered(piece* owner, const condition_list& cell_conditions, int expire_id,
                                      int trigger_event, const condition_list& trigger_conditions,
                                      const std::string& desc, const std::string& desc_long);

    // Both overrides forward to the shared rule with this object as the ability.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
};
