/*
 * Ties the no-damage-in-cell rule to a triggered ability started by trigger_event under
 * trigger_conditions. Both overrides forward to the shared rule with this ability as self.
 */
#include "abilities/library/restrictions/no_damage_assign_in_cell_triggered.h"

no_damage_assign_in_cell_triggered::no_damage_assign_in_cell_triggered(
    piece* owner_, const condition_list& cell_conditions_, int trigger_event_,
    const condition_list& trigger_conditions_, int expire_id_, const std::string& desc_,
    const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      no_damage_assign_in_cell(cell_conditions_, expire_id_) {
    desc = desc_;
    desc_long = desc_long_;
}

// As with the activated form, child_more is ignored and any finished child is handled.
void no_damage_assign_in_cell_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    no_damage_assign_in_cell::on_sub_action_done(game, child, this);
}

bool no_damage_assign_in_cell_triggered::resolve(game_state* game) {
    return no_damage_assign_in_cell::resolve(game, this);
}
