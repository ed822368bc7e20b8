#pragma once

#include <string>

#include "abilities/framework/activate_blade_ability.h"
#include "abilities/framework/triggered_ability.h"

// "When <event>, activate a blade ability": a triggered ability whose one
// step offers its player the activation of one single-blade ability of a
// matching piece, and a decline when optional. When the activation is to
// pay its blade, it offers nothing unless an attack is running with a blade
// left. It reports no resolution of its own.
class activate_blade_ability_triggered final : public triggered_ability, public activate_blade_ability {
public:
    static constexpr int class_type_id = 10037;

    activate_blade_ability_triggered(piece* owner, const condition_list& piece_conditions, int trigger_event,
                                     const condition_list& trigger_conditions, bool pay_cost, bool is_may_ability,
                                     bool dont_allow_combat_abilities, const std::string& desc,
                                     const std::string& desc_long);
    ~activate_blade_ability_triggered() override;

    // Offers the activations; the ability is then done.
    bool resolve(game_state* game) override;

protected:
    // Its test changes nothing whatever it answers: a refusal by quiet
    // trigger conditions ends the listener early.
    bool rules_out(game_state* game, void* event_data) override;
};
