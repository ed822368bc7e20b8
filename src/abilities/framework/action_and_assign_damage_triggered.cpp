/*
 * Binds the shared assign-damage steps to a triggered ability. Each override forwards to
 * action_and_assign_damage and passes this object as the ability. The step counter and the offers
 * therefore sit on the triggered_ability part, while the saved cell and the damaged pieces sit on
 * the shared part.
 */
#include "abilities/framework/action_and_assign_damage_triggered.h"

action_and_assign_damage_triggered::action_and_assign_damage_triggered(
    piece* owner_, const condition_list& piece_conditions_, calculation* damage_calculation_,
    int ability_category_type_, int action_type_, const std::string& desc_, const std::string& desc_long_,
    int trigger_event_, const condition_list& trigger_conditions_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      action_and_assign_damage(piece_conditions_, damage_calculation_, ability_category_type_, action_type_) {
    desc = desc_;
    desc_long = desc_long_;
    // Starts at 1, the offer step of action_and_assign_damage, like the activated form.
    state = 1;
}

action_and_assign_damage_triggered::~action_and_assign_damage_triggered() {}

bool action_and_assign_damage_triggered::resolve(game_state* game) {
    return action_and_assign_damage::resolve(game, this);
}

// The event data is ignored, so every trigger starts the use the same way.
void action_and_assign_damage_triggered::reset(game_state* game, void*) {
    action_and_assign_damage::reset(game, this);
}

void action_and_assign_damage_triggered::on_sub_action_done(game_state* game, action* child, bool child_more) {
    action_and_assign_damage::on_sub_action_done(game, child, child_more, this);
}
