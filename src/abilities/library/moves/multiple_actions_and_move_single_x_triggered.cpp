/*
 * Implements the triggered form by forwarding each framework call to the shared rule, with this
 * ability as self. The trigger event and conditions go to triggered_ability, and both done texts
 * are passed as empty strings. No has_valid_target override is defined for this form.
 */
#include "abilities/library/moves/multiple_actions_and_move_single_x_triggered.h"

multiple_actions_and_move_single_x_triggered::multiple_actions_and_move_single_x_triggered(
    piece* owner_, const condition_list& piece_conditions_, const condition_list& dest_zone_conditions_,
    int trigger_event_, const condition_list& trigger_conditions_, int action_type_,
    const condition_list& action_piece_conditions_, calculation* num_to_action_calculation_,
    int ability_category_type_, bool is_may_ability_, const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      multiple_actions_and_move_single_x(piece_conditions_, dest_zone_conditions_, action_type_,
                                         action_piece_conditions_, num_to_action_calculation_,
                                         ability_category_type_, is_may_ability_, std::string(), std::string()) {
    desc = desc_;
    desc_long = desc_long_;
    // 1 is the act step; reset sets it again through the journal before resolving.
    state = 1;
}

void multiple_actions_and_move_single_x_triggered::on_sub_action_done(game_state* game, action* child,
                                                                       bool child_more) {
    // child_more is forwarded so that a child that will report again is counted once.
    multiple_actions_and_move_single_x::on_sub_action_done(this, game, child, child_more);
}

// The event data is not used: N comes from the calculation alone.
void multiple_actions_and_move_single_x_triggered::reset(game_state* game, void*) {
    multiple_actions_and_move_single_x::reset(this, game);
}

bool multiple_actions_and_move_single_x_triggered::resolve(game_state* game) {
    return multiple_actions_and_move_single_x::resolve(this, game);
}
