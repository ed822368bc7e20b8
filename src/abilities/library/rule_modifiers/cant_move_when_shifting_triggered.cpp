/*
 * Wires the triggered form to the shared rule. The triggered_ability base takes the type id,
 * owner, trigger event and trigger conditions, and the rule base takes the cell conditions and
 * expiry. Both overrides forward with this object as the ability.
 */
#include "abilities/library/rule_modifiers/cant_move_when_shifting_triggered.h"

cant_move_when_shifting_triggered::cant_move_when_shifting_triggered(piece* owner_,
                                                                     const condition_list& cell_conditions_,
                                                                     int expire_id_, int trigger_event_,
                                                                     const condition_list& trigger_conditions_,
                                                                     const std::string& desc_,
                                                                     const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      cant_move_when_shifting(cell_conditions_, expire_id_) {
    desc = desc_;
    desc_long = desc_long_;
}

// child_more is ignored; every finished child goes to the shared handler, which filters it.
void cant_move_when_shifting_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    cant_move_when_shifting::on_sub_action_done(game, child, this, expire_id);
}

bool cant_move_when_shifting_triggered::resolve(game_state* game) {
    return cant_move_when_shifting::resolve(game, this);
}
