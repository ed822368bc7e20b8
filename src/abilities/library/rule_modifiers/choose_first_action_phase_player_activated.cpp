/*
 * Wires the activated form to the shared rule; the owner goes to both bases, and both overrides
 * forward with this object as the ability.
 */
#include "abilities/library/rule_modifiers/choose_first_action_phase_player_activated.h"

choose_first_action_phase_player_activated::choose_first_action_phase_player_activated(
    piece* owner_, bool choice_, int activation_type_, int activation_cost_, const std::string& desc_,
    const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      choose_first_action_phase_player(owner_, choice_) {
    desc = desc_;
    desc_long = desc_long_;
}

// Forwards every finished child to the shared handler, which filters it; child_more is ignored.
void choose_first_action_phase_player_activated::on_sub_action_done(game_state* game, action* child, bool) {
    choose_first_action_phase_player::on_sub_action_done(game, child, this);
}

bool choose_first_action_phase_player_activated::resolve(game_state* game) {
    return choose_first_action_phase_player::resolve(game, this);
}
