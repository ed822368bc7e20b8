#pragma once

#include <string>
#include <vector>

#include "players/ai_player.h"

// The computer side that chooses by minimax search with alpha-beta pruning,
// looking phase_depth phases and tree_depth moves ahead.
class ai_player_minmax : public ai_player {
public:
    int phase_depth;
    int tree_depth;

    ai_player_minmax(const std::string& name, int style, int phase_depth, int tree_depth);
    ~ai_player_minmax() override;

    action_chooser chooser(game_state* game) override;

    // The thinking entry, with this player as its context: announces that
    // the player is thinking, then searches every candidate with alpha-beta
    // while the player's searching flag is set, and returns the best one; a
    // random candidate when none scores above a certain defeat.
    static action* choose_action(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                                 void* context);
};
