/*
 * Binds the shared assign-damage steps to an activated ability. Each override forwards to
 * action_and_assign_damage and passes this object as the ability. The step counter and the offers
 * therefore live on the activated_ability part, while the saved cell and the damaged pieces live
 * on the shared part.
 */
#include "abilities/framework/action_and_assign_damage_activated.h"

action_and_assign_damage_activated::action_and_assign_damage_activated(
    piece* owner_, const condition_list& piece_conditions_, calculation* damage_calculation_,
    int ability_category_type_, int action_type_, const std::string& desc_, const std::string& desc_long_,
    int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      action_and_assign_damage(piece_conditions_, damage_calculation_, ability_category_type_, action_type_) {
    desc = desc_;
    desc_long = desc_long_;
    // 1 is the offer step of action_and_assign_damage, whose step constants are local to its own
    // file.
    state = 1;
}

action_and_assign_damage_activated::~action_and_assign_damage_activated() {}

bool action_and_assign_damage_activated::resolve(game_state* game) {
    return action_and_assign_damage::resolve(game, this);
}

void action_and_assign_damage_activated::reset(game_state* game) { action_and_assign_damage::reset(game, this); }

void action_and_assign_damage_activated::on_sub_action_done(game_state* game, action* child, bool child_more) {
    action_and_assign_damage::on_sub_action_done(game, child, child_more, this);
}
