#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/multiple_actions_and_move_single_x.h"

// The triggered act on several pieces, then move X times
// (multiple_actions_and_move_single_x): when its event passes the trigger
// conditions. Its done choices have empty texts. Piece files cannot name
// it; it is built directly.
class multiple_actions_and_move_single_x_triggered : public triggered_ability,
                                                     public multiple_actions_and_move_single_x {
public:
    static const int class_type_id = ABILITY_TYPE_MULTIPLE_ACTIONS_AND_MOVE_SINGLE_X_TRIGGERED;

    multiple_actions_and_move_single_x_triggered(piece* owner, const condition_list& piece_conditions,
                                                 const condition_list& dest_zone_conditions, int trigger_event,
                                                 const condition_list& trigger_conditions, int action_type,
                                                 const condition_list& action_piece_conditions,
                                                 calculation* num_to_action_calculation, int ability_category_type,
                                                 bool is_may_ability, const std::string& desc,
                                                 const std::string& desc_long);

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
};
