/*
 * Declares the activated form, which inherits activation kind and cost from activated_ability and
 * the act-then-move machine from multiple_actions_and_move_single_x. Unlike the triggered form, it
 * also overrides has_valid_target, so the framework can ask whether there is anything to act on
 * and anything to move. Its reset takes no event data.
 */
#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/moves/multiple_actions_and_move_single_x.h"

// The activated act on several pieces, then move X times
// (multiple_actions_and_move_single_x), with its done choices
// "<desc>: Done choosing pieces" and "<desc>: Done moving piece".
class multiple_actions_and_move_single_x_activated : public activated_ability,
                                                     public multiple_actions_and_move_single_x {
public:
    static const int class_type_id = ABILITY_TYPE_MULTIPLE_ACTIONS_AND_MOVE_SINGLE_X_ACTIVATED;

    // activation_type and activation_cost go to activated_ability; every other argument configures
    // the shared rule.
    multiple_actions_and_move_single_x_activated(piece* owner, int activation_type, int activation_cost,
                                                 const condition_list& piece_conditions,
                                                 const condition_list& dest_zone_conditions, int action_type,
                                                 const condition_list& action_piece_conditions,
                                                 calculation* num_to_action_calculation, int ability_category_type,
                                                 bool is_may_ability, const std::string& desc,
                                                 const std::string& desc_long);

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool has_valid_target(game_state* game) override;
    bool resolve(game_state* game) override;
    void reset(game_state* game) override;
};
