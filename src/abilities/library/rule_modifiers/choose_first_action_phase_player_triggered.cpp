/*
 * Wires the triggered form to the shared rule. The owner goes to both bases and the trigger event
 * and conditions go to triggered_ability. Both overrides forward with this object as the ability.
 */
#include "abilities/library/rule_modifiers/choose_first_action_phase_player_triggered.h"

choose_first_action_phase_player_triggered::choose_first_action_phase_player_triggered(
    piece* owner_, bool choice_, int trigger_event_, const condition_list& trigger_conditions_,
    const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      choose_first_action_phase_player(owner_, choice_) {
    // desc and desc_long are set after both bases are built.
    desc = desc_;
    desc_long = desc_long_;
}

void choose_first_action_phase_player_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    choose_first_action_phase_player::on_sub_action_done(game, child, this);
}

bool choose_first_action_phase_player_triggered::resolve(game_state* game) {
    return choose_first_action_phase_player::resolve(game, this);
}
