#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/moves/move_multiple.h"

// The activated multiple move: its player pays for it, then chooses pieces,
// moves them and may follow with a piece action (move_multiple).
class move_multiple_activated : public activated_ability, public move_multiple {
public:
    static const int class_type_id = ABILITY_TYPE_MOVE_MULTIPLE_ACTIVATED;

    move_multiple_activated(piece* owner, int activation_type, int activation_cost,
                            calculation* num_to_move_calculation, int num_spaces_to_move,
                            const condition_list& piece_conditions, const condition_list& dest_zone_conditions,
                            int post_action_type, const condition_list& post_action_piece_conditions,
                            int ability_category_type, bool is_may_ability, bool may_at_start_only,
                            const std::string& desc, const std::string& desc_long);
    ~move_multiple_activated() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
    // A new use (move_multiple::reset); the chosen piece and zone are left
    // as they are.
    void reset(game_state* game) override;
};
