/*
 * Ties the no-damage-in-cell rule to an activated ability with an activation type and a cost. Both
 * overrides forward to the shared rule with this ability as self.
 */
#include "abilities/library/restrictions/no_damage_assign_in_cell_activated.h"

no_damage_assign_in_cell_activated::no_damage_assign_in_cell_activated(
    piece* owner_, const condition_list& cell_conditions_, int expire_id_, int activation_type_, int activation_cost_,
    const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      no_damage_assign_in_cell(cell_conditions_, expire_id_) {
    desc = desc_;
    desc_long = desc_long_;
}

// child_more is ignored, so any finished child goes straight to the shared handler.
void no_damage_assign_in_cell_activated::on_sub_action_done(game_state* game, action* child, bool) {
    no_damage_assign_in_cell::on_sub_action_done(game, child, this);
}

// Always false, because the shared resolve is a single offering step.
bool no_damage_assign_in_cell_activated::resolve(game_state* game) {
    return no_damage_assign_in_cell::resolve(game, this);
}
