#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/moves/move_single.h"

// The activated single move: its player pays for it and then moves one
// matching piece to one matching zone (move_single).
class move_single_activated : public activated_ability, public move_single {
public:
    static const int class_type_id = ABILITY_TYPE_MOVE_SINGLE_ACTIVATED;

    move_single_activated(piece* owner, int activation_type, int activation_cost,
                          const condition_list& piece_conditions, const condition_list& dest_zone_conditions,
                          int ability_category_type, bool is_may_ability, bool opponent_controls,
                          bool active_player_controls, const std::string& desc, const std::string& desc_long);
    ~move_single_activated() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Some piece passes every piece condition.
    bool has_valid_target(game_state* game) override;
    bool resolve(game_state* game) override;
};
