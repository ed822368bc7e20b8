#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/move_match_pieces_to_zone.h"

// The triggered form of moving every matching piece into a chosen zone
// (move_match_pieces_to_zone): when its event passes the trigger
// conditions. Piece files cannot name it (it has no element table), so
// only code builds it.
class move_match_pieces_to_zone_triggered : public triggered_ability, public move_match_pieces_to_zone {
public:
    static const int class_type_id = ABILITY_TYPE_MOVE_MATCH_PIECES_TO_ZONE_TRIGGERED;

    move_match_pieces_to_zone_triggered(piece* owner, const condition_list& piece_conditions,
                                        const condition_list& zone_conditions, int trigger_event,
                                        const condition_list& trigger_conditions, int ability_category_type,
                                        bool is_may_ability, const std::string& desc, const std::string& desc_long);

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
};
