#pragma once

#include <cstddef>
#include <vector>

#include "game/game_state.h"

class action;

// A few builds are always enough for a node or a step: each one that offers
// nothing has moved the game towards a position that offers something.
const int max_builds_per_step = 4;

// Builds the legal actions of the present position for a search node and
// splits them into two lists as they are read from their source: the acting
// player's actions into acting, everyone else's into other (both emptied
// first). A build that offers nothing but changed the game (it moved queued
// triggers onto the resolution stack, or took a spent entry off it) is
// followed by another, as the game loop does; what the builds recorded
// stays open in the journal for the caller to keep or undo. Inline, as
// every alpha-beta node calls it.
inline void build_search_actions(game_state& game, std::vector<action*>& acting, std::vector<action*>& other) {
    for (int build = 0; build < max_builds_per_step; ++build) {
        const player* acting_player = game.get_acting_player();
        const std::size_t open_before = game.changes.size();
        const frame_number frames_before = game.frame_counter;
        game.build_legal_actions(acting_player, acting, other);
        if (!acting.empty() || !other.empty()) return;
        const bool changed = game.changes.size() != open_before || game.frame_counter != frames_before;
        if (!changed) return;
    }
}

// The same for a playout step, built into the game's legal_actions, and
// answers the actions the step picks from: the acting player's, or
// everyone else's when the acting player has none (empty when nothing is
// offered). When the offer holds the acting player's actions only, or
// none of them, that is legal_actions itself; otherwise the acting
// player's actions are gathered in the game's search_acting_actions.
const std::vector<action*>& build_playout_actions(game_state& game);
