#pragma once

#include "actions/action.h"

// Starts the game: the first action of every game, offered alone until it
// has been executed.
class action_start_game : public action {
public:
    static constexpr int class_type_id = 7;

    action_start_game();
    void init(::player* p);
    std::string to_string() const override;
    // Announces the start and marks the game as started, after which the
    // current phase (the first turn's initiative) supplies the actions.
    bool execute(game_state* game, action_group_list& out) override;
};
