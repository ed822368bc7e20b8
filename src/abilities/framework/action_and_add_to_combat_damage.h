#pragma once

#include <memory>
#include <string>

#include "abilities/framework/activated_ability.h"
#include "conditions/condition.h"

class calculation;
class effect_add_to_combat_damage;

// "Sacrifice (banish, disrupt, destroy, remove from the game) a matching
// piece; if you do, deal (or take away) damage this combat": once the chosen
// piece action took place, the running attack gains the calculated amount
// times the multiplier, or loses it without add_to, after the combat-damage
// bonus rules have had their say.
//
// Steps: 1 offers the piece actions (and the pass of a "may" ability,
// last); the finished piece action sets 2 and evaluates the amount when it
// took place, 3 when it did not (or the player passed); 2 offers the damage
// as the next choice, its only alternative; 3 does nothing.
//
// The ability makes its damage effect once and reuses it for every use,
// writing its amount and source bits before each offer; the effect lives
// and dies with the ability. The calculation and conditions are referred
// to, not owned.
class action_and_add_to_combat_damage : public activated_ability {
public:
    static const int class_type_id = 10020;

    // The base amount; none counts as 0.
    calculation* damage_calculation;
    // Add the damage; otherwise take the same amount away.
    bool add_to;
    bool is_may_ability;
    // The base amount of the running use (journaled; 0 after reset).
    int damage_amount;
    // Multiplies the base amount.
    int multiplier;
    // A piece_action_kind value.
    int action_type;
    // All must accept a piece for it to be offered.
    condition_list piece_conditions;
    // The one effect every use offers.
    std::unique_ptr<effect_add_to_combat_damage> combat_damage_effect;

    action_and_add_to_combat_damage(piece* owner, calculation* damage_calculation, bool add_to, bool is_may_ability,
                                    int multiplier, const condition_list& piece_conditions, int action_type,
                                    const std::string& desc, const std::string& desc_long, int activation_type,
                                    int activation_cost);
    ~action_and_add_to_combat_damage() override;

    bool resolve(game_state* game) override;
    // Step 1, amount 0, no chosen piece or zone.
    void reset(game_state* game) override;
    // Reads the finished piece action or the pass.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
};
