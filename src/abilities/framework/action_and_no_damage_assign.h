#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "conditions/condition.h"

// "Sacrifice (banish, disrupt, destroy, remove from the game) a matching
// piece; if you do, damage cannot be assigned to these pieces this combat":
// once the chosen piece action took place, no damage may be assigned to a
// piece that meets the damage piece conditions while it stands in a zone
// that meets the assign zone conditions (seen from the ability's piece and
// its controller), until the running combat ends; used outside a combat,
// until the next one ends. The player cannot decline.
//
// One step: resolve offers the piece actions and is done; the ban starts
// with the report of the piece action. The conditions are referred to, not
// owned; the effect that holds the ban is a pooled one of its own each time.
class action_and_no_damage_assign : public activated_ability {
public:
    static const int class_type_id = 10022;

    // All must accept a piece for it to be offered.
    condition_list action_piece_conditions;
    // The pieces damage may not be assigned to.
    condition_list damage_piece_conditions;
    // The zones in which they are protected.
    condition_list assign_zone_conditions;
    // A piece_action_kind value.
    int action_type;

    action_and_no_damage_assign(piece* owner, int activation_type, int activation_cost, int action_type,
                                const condition_list& action_piece_conditions,
                                const condition_list& damage_piece_conditions,
                                const condition_list& assign_zone_conditions, const std::string& desc,
                                const std::string& desc_long);
    ~action_and_no_damage_assign() override;

    // Offers the piece actions; always the last step.
    bool resolve(game_state* game) override;
    // The piece action: the ban when it took place, then the report.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
};
