#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// Triggered: when its event passes the trigger conditions, one piece that
// matches the piece conditions is sacrificed, chosen by the ability's player
// or, with piece_controller_chooses, each offer by its own piece's
// controller. Like the activated form, it names the sacrificed piece and
// the zone it left as its context and reports the piece as its target.
class sacrifice_piece_triggered : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_SACRIFICE_PIECE_TRIGGERED;

    // Referred to, not owned.
    condition_list piece_conditions;
    bool piece_controller_chooses;

    sacrifice_piece_triggered(piece* owner, const condition_list& piece_conditions, bool piece_controller_chooses,
                              int trigger_event, const condition_list& trigger_conditions, const std::string& desc,
                              const std::string& desc_long);
    ~sacrifice_piece_triggered() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
};
