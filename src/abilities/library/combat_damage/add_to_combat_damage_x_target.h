#pragma once

#include <memory>
#include <string>

#include "abilities/framework/activated_ability.h"

class effect_add_to_combat_damage;

// "Deal +X damage this combat", X being the current power of a piece the
// player chooses among the pieces that meet every condition. Two steps while
// an attack is running: first one choice per matching piece (none: the
// ability ends), then the damage effect, re-armed with the chosen piece's
// power as it was when chosen.
class add_to_combat_damage_x_target : public activated_ability {
public:
    static const int class_type_id = 10018;

    std::unique_ptr<effect_add_to_combat_damage> damage_effect;
    // Referred to, not owned.
    condition_list piece_conditions;
    // The power of the chosen piece (journaled); 0 until a piece is chosen.
    int x_value;

    add_to_combat_damage_x_target(piece* owner, const condition_list& piece_conditions, const std::string& desc,
                                  const std::string& desc_long, int activation_type, int activation_cost);
    ~add_to_combat_damage_x_target() override;

    // Reads the chosen piece's power and moves on to the damage step.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
    // Back to the choosing step with no power read; the context is kept.
    void reset(game_state* game) override;
};
