#pragma once

#include <string>
#include <vector>

#include "players/ai_player.h"

// The computer side that first scores the candidates by short playouts and
// searches with alpha-beta only when the playouts do not single out one.
class ai_player_hybrid : public ai_player {
public:
    // Playouts per candidate.
    int iterations;
    // How far the alpha-beta search looks: phases ahead and moves deep.
    int phase_depth;
    int tree_depth;

    // Also sets the program-wide playout_horizon to hybrid_turns.
    ai_player_hybrid(const std::string& name, int style, int iterations, int hybrid_turns, int phase_depth,
                     int tree_depth);
    ~ai_player_hybrid() override;

    action_chooser chooser(game_state* game) override;

    // The thinking entry, with this player as its context: announces that
    // the player is thinking, then, with its searching flag set, ranks the
    // candidates by bounded playouts; one candidate alone at the best
    // positive score is taken, otherwise alpha-beta searches all of them
    // (a random candidate when none scores above a certain defeat).
    static action* choose_action(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                                 void* context);
};
