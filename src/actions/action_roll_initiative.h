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
    // Records the roll through the journal. Outside a search it then tells
    // the listeners of EVENT_ID_PLAYER_ROLLED_INITIATIVE and reports
    // "NAME rolled initiative N"; inside a search nothing hears of it.
    bool execute(game_state* game, action_group_list& out) override;
};
