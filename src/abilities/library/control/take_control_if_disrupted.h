#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

// Take control of a matching piece if it is disrupted: the player chooses
// one piece of the game (in the game's piece order, whatever its zone) that
// meets the piece conditions; a watch is then filed until the end of the
// combat. Should that piece be disrupted before then, the owner's controller
// takes control of it until the end of the turn, and it stays in its cell,
// provided the cell's stacking limit lets it stay for that controller;
// otherwise the disruption goes on. Optional, the taking is offered beside a
// pass when the disruption comes. No matching piece: nothing is offered.
//
// The conditions are referred to, not owned.
class take_control_if_disrupted : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_TAKE_CONTROL_IF_DISRUPTED;

    // Handed to the watch: the taking is offered beside a pass.
    bool is_may_ability;
    // All must accept a piece for it to be offered.
    condition_list piece_conditions;

    take_control_if_disrupted(piece* owner, const condition_list& piece_conditions, bool is_may_ability,
                              const std::string& desc, const std::string& desc_long, int activation_type,
                              int activation_cost);
    ~take_control_if_disrupted() override;

    // The chosen piece: files its watch until the end of the combat and
    // reports it.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Offers the choice of a piece; always false.
    bool resolve(game_state* game) override;
};
