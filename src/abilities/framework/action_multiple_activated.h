#pragma once

#include <string>

#include "abilities/framework/action_multiple.h"
#include "abilities/framework/activated_ability.h"

// The activated form of action_multiple: used and paid for by its player.
class action_multiple_activated : public activated_ability, public action_multiple {
public:
    static const int class_type_id = 10042;

    action_multiple_activated(piece* owner, int activation_type, int activation_cost, int action_type,
                              const condition_list& action_piece_conditions, calculation* num_to_action_calculation,
                              int ability_category_type, bool is_may_ability, const std::string& desc,
                              const std::string& desc_long);
    ~action_multiple_activated() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
    // Step 1, nothing done, the number evaluated; the chosen piece and zone
    // are left as they are.
    void reset(game_state* game) override;
};
