#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

class calculation;

// Triggered: the owner's controller pays a computed number of spawn points
// or, having declined (or being unable to pay), the ability's player picks
// one matching piece to suffer the piece action of the file (sacrifice,
// banish, disrupt, destroy or remove from the game). Paying is possible
// only in the payer's own spawn phase and with enough free spawn points.
//
// Steps (the action state): 1 offer, 2 declined, 3 paid or waiting.
class pay_spawn_points_or_action : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_PAY_SPAWN_POINTS_OR_ACTION;

    // Referred to, not owned.
    condition_list piece_conditions;
    // A piece_action_kind value; any other value offers no action.
    int action_type;
    // The amount to pay; may be null when the file gave none (then 0).
    calculation* spawn_points_calculation;

    pay_spawn_points_or_action(piece* owner, int action_type, const condition_list& piece_conditions,
                               calculation* spawn_points_calculation, int trigger_event,
                               const condition_list& trigger_conditions, const std::string& desc,
                               const std::string& desc_long);
    ~pay_spawn_points_or_action() override;

    // The decline moves the resolution to step 2.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Back to step 1.
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;

private:
    // The amount of this resolution: the calculation's value, never below 0.
    int amount_due(game_state* game);
    // The label of the payment and of the decline: "<owner>'s '<desc>'".
    std::string label_;
    // The decline's text, "<label>: Do not pay <n> spawn point(s)?".
    std::string decline_text_;
};
