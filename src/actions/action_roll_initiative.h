#pragma once

#include "actions/action.h"

// Rolls one player's initiative die and records the value as that player's
// initiative roll of the turn.
class action_roll_initiative : public action {
public:
    static constexpr int class_type_id = 9;

    // The player whose die is rolled; the base player is the one asked to
    // execute the roll (the initiative phase makes them the same).
    ::player* rolling_player;

    action_roll_initiative();
    void init(::player* p, ::player* rolling);
    std::string to_string() const override;
    // Records the roll through the journal, then tells the listeners of
    // EVENT_ID_PLAYER_ROLLED_INITIATIVE, in a search too; outside a search
    // it also reports "NAME rolled initiative N".
    bool execute(game_state* game, action_group_list& out) override;
};
