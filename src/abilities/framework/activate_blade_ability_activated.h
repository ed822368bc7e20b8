#pragma once

#include <string>

#include "abilities/framework/activate_blade_ability.h"
#include "abilities/framework/activated_ability.h"

// "Activate a blade ability": an activated ability whose one step offers
// its player the activation of one single-blade ability of a matching piece
// (paying its blade from the running attack or not), and a decline when
// optional. It reports no resolution of its own: the activated blade ability
// reports its own.
class activate_blade_ability_activated : public activated_ability, public activate_blade_ability {
public:
    static constexpr int class_type_id = 10036;

    activate_blade_ability_activated(piece* owner, const condition_list& piece_conditions, bool pay_cost,
                                     bool is_may_ability, bool dont_allow_combat_abilities, int activation_type,
                                     int activation_cost, const std::string& desc, const std::string& desc_long);
    ~activate_blade_ability_activated() override;

    // A matching piece has a usable non-combat single-blade ability whose
    // situation conditions hold; combat-only blade abilities never count.
    bool has_valid_target(game_state* game) override;
    // Offers the activations; the ability is then done.
    bool resolve(game_state* game) override;
};
