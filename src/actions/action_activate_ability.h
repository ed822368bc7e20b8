#pragma once

#include <string>

#include "actions/action.h"
#include "game/activation_payer.h"

class activated_ability;

// Activates an activated ability of a piece: pays its cost, records the use,
// and, when the ability can resolve, makes it the activating player's,
// binds it to its owner's cell and to this action, announces it and hands
// it to the engine as the next pending action. A single step.
class action_activate_ability : public action {
public:
    static constexpr int class_type_id = 20;

    // What is paid: spawn points for a spawn ability (after the cost rules);
    // the activation cost code for a blade or shield ability.
    int cost;
    bool pay_cost;
    // Who pays: the player whose spawn pool pays a spawn ability, the
    // running attack whose blades pay a blade ability. For a blade ability
    // it also decides whether the use is recorded.
    activation_payer payer;
    // The player the ability acts for while it resolves.
    ::player* activating_player;
    activated_ability* ability;

    action_activate_ability();
    // The chooser is the action's player. With pay_cost set, the payer must
    // be of the kind the ability's activation type pays with; a blade
    // ability to be paid for with no attack to pay it pays nothing, is not
    // recorded and does not resolve.
    void init(::player* chooser, ::player* activating_player, activated_ability* ability, int cost, bool pay_cost,
              const activation_payer& payer);

    // Another activation of an equal ability, and the action equality; the
    // cost, the payer and the activating player are not compared.
    bool equals(const action& other) const override;
    // "Activate <owner>'s ability", then ": <desc>" when the ability has one.
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
