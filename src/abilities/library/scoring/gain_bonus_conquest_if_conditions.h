#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/static_ability.h"
#include "conditions/condition.h"
#include "journal/hooks/hook_types.h"

class calculation;

// While its piece is on the board and its conditions hold, a player's bonus
// conquest is raised by the value of a calculation: the owner's
// controller's, or, when so configured, the other player's. The value is
// computed afresh at every question, so the bonus follows the game.
class gain_bonus_conquest_if_conditions : public static_ability {
public:
    static constexpr int class_type_id = ABILITY_TYPE_GAIN_BONUS_CONQUEST_IF_CONDITIONS;

    // bonus_hook bound to this ability; empty until bind. The hook list
    // points here.
    int_player_hook hook_function;
    // The number of points; shared, never owned. None adds 0.
    ::calculation* calculation;
    // Situation conditions, all of which must hold; shared, never owned.
    condition_list gain_conditions;
    // The points go to the owner's controller (true) or to the other player.
    bool applies_to_controller;

    gain_bonus_conquest_if_conditions(piece* owner, ::calculation* calculation,
                                      const condition_list& gain_conditions, bool applies_to_controller,
                                      const std::string& desc, const std::string& desc_long);
    ~gain_bonus_conquest_if_conditions() override;

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Lists the hook in the adding layer of the bonus conquest (journaled).
    void apply(game_state* game) override;
    // Takes it out again (journaled).
    void unapply(game_state* game) override;

    // For the player the ability speaks for, while it is active and usable
    // and every gain condition holds: adds the calculation's value and
    // answers. Otherwise, and while it is already answering, no answer.
    bool bonus_hook(int* out, game_state* game, ::player* asked);

private:
    // Set while the hook tests its conditions, which may ask the bonus
    // conquest again.
    bool answering;
};
