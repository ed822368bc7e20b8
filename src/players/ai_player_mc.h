#pragma once

#include <string>
#include <vector>

#include "players/ai_player.h"

// The computer side that chooses by Monte Carlo playouts: every candidate
// is scored by the number of random games played on after it that this side
// wins, and one of the best is picked at random.
class ai_player_mc : public ai_player {
public:
    // Playouts per candidate.
    int iterations;
    // Kept with the player's settings; the playouts do not use them.
    int phase_depth;
    int tree_depth;

    ai_player_mc(const std::string& name, int style, int iterations, int phase_depth, int tree_depth);
    ~ai_player_mc() override;

    action_chooser chooser(game_state* game) override;

    // The thinking entry, with this player as its context: announces that
    // the player is thinking, then, with its searching flag set, ranks the
    // candidates by full playouts and picks at random among those that won
    // the most (among all of them when none won a playout).
    static action* choose_action(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                                 void* context);
};
