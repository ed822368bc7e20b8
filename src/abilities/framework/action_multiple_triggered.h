#pragma once

#include <string>

#include "abilities/framework/action_multiple.h"
#include "abilities/framework/triggered_ability.h"

// The triggered form of action_multiple: started by its trigger event and
// queued for its piece's controller.
class action_multiple_triggered : public triggered_ability, public action_multiple {
public:
    static const int class_type_id = 10043;

    action_multiple_triggered(piece* owner, int trigger_event, const condition_list& trigger_conditions,
                              int action_type, const condition_list& action_piece_conditions,
                              calculation* num_to_action_calculation, int ability_category_type, bool is_may_ability,
                              const std::string& desc, const std::string& desc_long);
    ~action_multiple_triggered() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Step 1, nothing done, the number evaluated.
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
};
