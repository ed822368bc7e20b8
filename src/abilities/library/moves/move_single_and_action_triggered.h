/*
 * Combines triggered_ability, which holds the trigger event and conditions, with
 * move_single_and_action through multiple inheritance. The three overrides are where the ability
 * framework calls in: one for each finished child choice, one for a new use, and one for each
 * resolution step.
 */
#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/move_single_and_action.h"

// The triggered move, then act on a piece (move_single_and_action): when
// its event passes the trigger conditions.
class move_single_and_action_triggered : public triggered_ability, public move_single_and_action {
public:
    static const int class_type_id = ABILITY_TYPE_MOVE_SINGLE_AND_ACTION_TRIGGERED;

    // The trigger event and trigger conditions belong to the triggered part; the remaining
    // arguments configure move_single_and_action.
    move_single_and_action_triggered(piece* owner, const condition_list& piece_conditions,
                                     const condition_list& dest_zone_conditions, int trigger_event,
                                     const condition_list& trigger_conditions, int action_type,
                                     const condition_list& action_piece_conditions, int ability_category_type,
                                     bool is_may_ability, bool opponent_controls, const std::string& desc,
                                     const std::string& desc_long);

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // A new use receives the triggering event's data.
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
};
