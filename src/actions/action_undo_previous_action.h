#pragma once

#include "actions/action.h"

// Takes back a human player's previous action, with what its step's build
// recorded before it and everything that followed it, in the main game
// state and in every worker copy. Offered to a human side beside its other
// choices; never pooled.
class action_undo_previous_action : public action {
public:
    static constexpr int class_type_id = 1;

    explicit action_undo_previous_action(::player* p);
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
