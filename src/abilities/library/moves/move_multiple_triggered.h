#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/move_multiple.h"

// The triggered multiple move: when its event passes the trigger
// conditions, the owner's controller chooses pieces, moves them and may
// follow with a piece action (move_multiple). Its done choices are offered
// while moving as well as while choosing.
class move_multiple_triggered : public triggered_ability, public move_multiple {
public:
    static const int class_type_id = ABILITY_TYPE_MOVE_MULTIPLE_TRIGGERED;

    move_multiple_triggered(piece* owner, calculation* num_to_move_calculation, int num_spaces_to_move,
                            const condition_list& piece_conditions, const condition_list& dest_zone_conditions,
                            int post_action_type, const condition_list& post_action_piece_conditions,
                            int trigger_event, const condition_list& trigger_conditions, int ability_category_type,
                            bool is_may_ability, const std::string& desc, const std::string& desc_long);
    ~move_multiple_triggered() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // A new use (move_multiple::reset); the event's data is not needed.
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
};
