#pragma once

#include <string>

#include "abilities/framework/action_and_assign_damage.h"
#include "abilities/framework/activated_ability.h"

// The activated form of action_and_assign_damage: used and paid for by its
// player. The damage it deals carries the blade bit when its activation type
// is a blade activation.
class action_and_assign_damage_activated : public activated_ability, public action_and_assign_damage {
public:
    static const int class_type_id = 10040;

    action_and_assign_damage_activated(piece* owner, const condition_list& piece_conditions,
                                       calculation* damage_calculation, int ability_category_type, int action_type,
                                       const std::string& desc, const std::string& desc_long, int activation_type,
                                       int activation_cost);
    ~action_and_assign_damage_activated() override;

    bool resolve(game_state* game) override;
    // Step 1 and no damaged piece; the chosen piece and zone are kept until
    // the piece action reports.
    void reset(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
};
