#pragma once

#include <string>

#include "abilities/framework/action_and_assign_damage.h"
#include "abilities/framework/triggered_ability.h"

// The triggered form of action_and_assign_damage: started by its trigger
// event and queued for its piece's controller. Its damage never carries the
// blade bit.
class action_and_assign_damage_triggered : public triggered_ability, public action_and_assign_damage {
public:
    static const int class_type_id = 10041;

    action_and_assign_damage_triggered(piece* owner, const condition_list& piece_conditions,
                                       calculation* damage_calculation, int ability_category_type, int action_type,
                                       const std::string& desc, const std::string& desc_long, int trigger_event,
                                       const condition_list& trigger_conditions);
    ~action_and_assign_damage_triggered() override;

    bool resolve(game_state* game) override;
    // Step 1 and no damaged piece.
    void reset(game_state* game, void* event_data) override;
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
};
