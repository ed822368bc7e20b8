/*
 * Wires the activated form to the shared rule. The activated_ability base takes the type id,
 * owner, activation type and cost, and the rule base takes the cell conditions and expiry. Both
 * overrides forward with this object as the ability.
 */
#include "abilities/library/rule_modifiers/cant_move_when_shifting_activated.h"

cant_move_when_shifting_activated::cant_move_when_shifting_activated(piece* owner_,
                                                                     const condition_list& cell_conditions_,
                                                                     int expire_id_, int activation_type_,
                                                                     int activation_cost_, const std::string& desc_,
                                                                     const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      cant_move_when_shifting(cell_conditions_, expire_id_) {
    // desc and desc_long are set in the body, after both bases are built.
    desc = desc_;
    desc_long = desc_long_;
}

void cant_move_when_shifting_activated::on_sub_action_done(game_state* game, action* child, bool) {
    cant_move_when_shifting::on_sub_action_done(game, child, this, expire_id);
}

bool cant_move_when_shifting_activated::resolve(game_state* game) {
    return cant_move_when_shifting::resolve(game, this);
}
