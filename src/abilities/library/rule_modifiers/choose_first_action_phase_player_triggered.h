/*
 * Declares the triggered form, which takes the trigger event and conditions from one base and the
 * choice flag from the shared rule.
 */
#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/rule_modifiers/choose_first_action_phase_player.h"

// The triggered form of choose_first_action_phase_player.
class choose_first_action_phase_player_triggered : public triggered_ability, public choose_first_action_phase_player {
public:
    // Handed to the triggered_ability base as this form's type id.
    static const int class_type_id = ABILITY_TYPE_CHOOSE_FIRST_ACTION_PHASE_PLAYER_TRIGGERED;

    choose_first_action_phase_player_triggered(piece* owner, bool choice, int trigger_event,
                                               const condition_list& trigger_conditions, const std::string& desc,
                                               const std::string& desc_long);

    // Both overrides forward to the shared rule with this object as the ability.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
};
