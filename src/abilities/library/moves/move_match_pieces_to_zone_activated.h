#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/moves/move_match_pieces_to_zone.h"

// The activated form of moving every matching piece into a chosen zone
// (move_match_pieces_to_zone): its player pays for it, then chooses the
// zone.
class move_match_pieces_to_zone_activated : public activated_ability, public move_match_pieces_to_zone {
public:
    static const int class_type_id = ABILITY_TYPE_MOVE_MATCH_PIECES_TO_ZONE_ACTIVATED;

    move_match_pieces_to_zone_activated(piece* owner, int activation_type, int activation_cost,
                                        const condition_list& piece_conditions,
                                        const condition_list& zone_conditions, int ability_category_type,
                                        bool is_may_ability, const std::string& desc, const std::string& desc_long);

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
};
