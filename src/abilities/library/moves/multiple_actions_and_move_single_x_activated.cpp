/*
 * Implements the activated form by passing this ability as self into the shared
 * multiple_actions_and_move_single_x rule for each framework call. The constructor gives the
 * activation kind and cost to activated_ability and builds both done texts from desc. For example,
 * a desc of "Purge" gives "Purge: Done choosing pieces" and "Purge: Done moving piece".
 */
#include "abilities/library/moves/multiple_actions_and_move_single_x_activated.h"

multiple_actions_and_move_single_x_activated::multiple_actions_and_move_single_x_activated(
    piece* owner_, int activation_type_, int activation_cost_, const condition_list& piece_conditions_,
    const condition_list& dest_zone_conditions_, int action_type_, const condition_list& action_piece_conditions_,
    calculation* num_to_action_calculation_, int ability_category_type_, bool is_may_ability_,
    const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      multiple_actions_and_move_single_x(piece_conditions_, dest_zone_conditions_, action_type_,
                                         action_piece_conditions_, num_to_action_calculation_,
                                         ability_category_type_, is_may_ability_, desc_ + ": Done choosing pieces",
                                         desc_ + ": Done moving piece") {
    // desc and desc_long are base members, so they are set in the body rather than in the
    // initializer list.
    desc = desc_;
    desc_long = desc_long_;
    // 1 is the shared rule's act step; reset writes it again through the journal.
    state = 1;
}

void multiple_actions_and_move_single_x_activated::on_sub_action_done(game_state* game, action* child,
                                                                       bool child_more) {
    // child_more is passed on, so the shared rule ignores a child that will report again and
    // counts it once.
    multiple_actions_and_move_single_x::on_sub_action_done(this, game, child, child_more);
}

// Reports true only when some piece passes the action conditions and some piece passes the move
// conditions.
bool multiple_actions_and_move_single_x_activated::has_valid_target(game_state* game) {
    return multiple_actions_and_move_single_x::has_valid_target(this, game);
}

bool multiple_actions_and_move_single_x_activated::resolve(game_state* game) {
    return multiple_actions_and_move_single_x::resolve(this, game);
}

void multiple_actions_and_move_single_x_activated::reset(game_state* game) {
    multiple_actions_and_move_single_x::reset(this, game);
}
