#pragma once

#include <string>

#include "actions/action.h"

class activated_ability;

// Activates a variable-cost spawn ability with one chosen X: pays the fixed
// part and the part for X, records the use and, when the ability can
// resolve, hands it to the engine with X as its payment. A single step.
class action_activate_x_cost_ability : public action {
public:
    static constexpr int class_type_id = 21;

    activated_ability* ability;
    // The ability's activation cost when the action was made.
    int base_cost;
    int x;
    // The two parts of the spawn points paid; their sum is the cost for X.
    int fixed_amount;
    int x_amount;
    // Whose spawn pool pays; null pays nothing and records no use.
    ::player* payer;

    action_activate_x_cost_ability();
    void init(::player* chooser, activated_ability* ability, int base_cost, int x, int fixed_amount, int x_amount,
              ::player* payer);

    // Equal abilities, base costs and X, and the action equality.
    bool equals(const action& other) const override;
    // "Activate <owner>'s variable ability: <text> [<base>/X=<x>]"; the
    // text part only when the ability has one, the base part only when it
    // is not 0.
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
