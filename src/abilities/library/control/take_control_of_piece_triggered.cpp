/*
 * The triggered form. The constructor hands the trigger event and trigger conditions to
 * triggered_ability and the take settings to take_control_of_piece. Both resolve and
 * on_sub_action_done pass on to the shared rule, with this object as self.
 */
#include "abilities/library/control/take_control_of_piece_triggered.h"

take_control_of_piece_triggered::take_control_of_piece_triggered(
    piece* owner_, const condition_list& piece_conditions_, bool is_may_ability_, bool change_owner_,
    int expire_id_, int trigger_event_, const condition_list& trigger_conditions_, const std::string& desc_,
    const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      take_control_of_piece(piece_conditions_, is_may_ability_, change_owner_, expire_id_) {
    desc = desc_;
    desc_long = desc_long_;
}

take_control_of_piece_triggered::~take_control_of_piece_triggered() {}

// child_more is ignored: every finished child goes to the shared rule.
void take_control_of_piece_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    take_control_of_piece::on_sub_action_done(game, child, this);
}

bool take_control_of_piece_triggered::resolve(game_state* game) { return take_control_of_piece::resolve(game, this); }
