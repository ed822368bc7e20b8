#pragma once

#include <string>

#include "actions/action.h"

// The option of paying spawn points when a rule asks for them. Executing it
// lowers the paying player's spawn pool by the amount, with no floor: the
// rule that offers it does so only when the pool holds enough.
class action_pay_spawn_points : public action {
public:
    static constexpr int class_type_id = 35;

    std::string text;
    int amount;
    ::player* paying_player;

    action_pay_spawn_points();
    void init(::player* chooser, ::player* paying, int points, const std::string& label);
    // "<label>: Pay <amount> spawn point(s)?".
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
