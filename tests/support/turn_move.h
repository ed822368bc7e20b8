#pragma once

#include <string>

#include "support/tree_move.h"

// A move of a hand-built game tree that also begins the next turn, so that
// playouts bounded in turns reach their end.
class turn_move : public tree_move {
public:
    turn_move(const std::string& label, ::player* p, int points);

    bool execute(game_state* game, action_group_list& out) override;
};
