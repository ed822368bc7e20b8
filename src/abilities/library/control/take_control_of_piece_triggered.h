#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/control/take_control_of_piece.h"

// The triggered form of take_control_of_piece. Only its own trigger
// conditions decide whether it fires: the owner need not be in play.
class take_control_of_piece_triggered : public triggered_ability, public take_control_of_piece {
public:
    static const int class_type_id = ABILITY_TYPE_TAKE_CONTROL_OF_PIECE_TRIGGERED;

    take_control_of_piece_triggered(piece* owner, const condition_list& piece_conditions, bool is_may_ability,
                                    bool change_owner, int expire_id, int trigger_event,
                                    const condition_list& trigger_conditions, const std::string& desc,
                                    const std::string& desc_long);
    ~take_control_of_piece_triggered() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
};
