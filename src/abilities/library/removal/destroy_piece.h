#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"

// "Destroy a matching piece": in one step the chooser (the ability's player,
// or that player's opponent when the opponent controls the choice) is
// offered one destruction per piece of the game, in the game's piece order,
// that meets the piece conditions and that the rules let be destroyed, and,
// for an optional ability, a pass beside them. The owner's controller is
// credited with the destruction either way. While a combat runs and
// mark_in_combat is set, every such piece is instead marked for destruction
// in the combat at once, and nothing is offered.
//
// The conditions are referred to, not owned.
class destroy_piece : public activated_ability {
public:
    static const int class_type_id = 10340;

    // All must accept a piece for it to be offered or marked.
    condition_list piece_conditions;
    bool is_may_ability;
    // The opponent of the ability's player chooses (and may pass).
    bool opponent_controls;
    // During a combat, mark every matching piece instead of offering one.
    bool mark_in_combat;
    // Kept for copies; no rule here reads it.
    int ability_category_type;

    destroy_piece(piece* owner, const condition_list& piece_conditions, int ability_category_type,
                  bool is_may_ability, bool opponent_controls, bool mark_in_combat, const std::string& desc,
                  const std::string& desc_long, int activation_type, int activation_cost);
    ~destroy_piece() override;

    // Reports the pick once the chosen action has finished: untargeted after
    // a pass, else the piece the destruction was aimed at.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Some piece of the game meets the conditions (whether it may be
    // destroyed is not asked).
    bool has_valid_target(game_state* game) override;
    bool resolve(game_state* game) override;
};
