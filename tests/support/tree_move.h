#pragma once

#include <string>

#include "support/scripted_action.h"

// A move of a hand-built game tree for the search: on top of what a
// scripted action does (follow-up decisions, triggered groups, further
// steps) it gives its player's side victory points, or ends the game with a
// winner. runs counts every execution, also those a search takes back, and
// searching_seen whether its player's side was searching at the last one.
class tree_move : public scripted_action {
public:
    tree_move(const std::string& label, ::player* p, int points);

    int points;
    ::player* wins_for;
    int runs;
    bool searching_seen;

    bool execute(game_state* game, action_group_list& out) override;
};
