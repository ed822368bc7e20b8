#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/move_single.h"

// The triggered single move: when its event passes the trigger conditions,
// one matching piece is moved to one matching zone (move_single).
class move_single_triggered : public triggered_ability, public move_single {
public:
    static const int class_type_id = ABILITY_TYPE_MOVE_SINGLE_TRIGGERED;

    move_single_triggered(piece* owner, const condition_list& piece_conditions,
                          const condition_list& dest_zone_conditions, int trigger_event,
                          const condition_list& trigger_conditions, int ability_category_type, bool is_may_ability,
                          bool opponent_controls, bool active_player_controls, const std::string& desc,
                          const std::string& desc_long);
    ~move_single_triggered() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
};
