#include "players/search_actions.h"

#include <cstddef>
#include <vector>

#include "actions/action.h"
#include "game/game_state.h"

namespace {

// A few builds are always enough: each one that offers nothing has moved
// the game towards a position that offers something.
const int max_builds_per_step = 4;

}  // namespace

void build_search_actions(game_state& game, std::vector<action*>& acting_actions,
                          std::vector<action*>& other_actions) {
    for (int build = 0; build < max_builds_per_step; ++build) {
        acting_actions.clear();
        other_actions.clear();
        player* acting = game.get_acting_player();
        const std::size_t open_before = game.changes.size();
        const int frames_before = game.frame_counter;
        game.build_legal_actions();
        for (action* a : game.legal_actions) {
            if (a->player == acting) {
                acting_actions.push_back(a);
            } else {
                other_actions.push_back(a);
            }
        }
        const bool changed = game.changes.size() != open_before || game.frame_counter != frames_before;
        if (!acting_actions.empty() || !other_actions.empty() || !changed) return;
    }
}

void build_search_actions(game_state& game) {
    build_search_actions(game, game.search_acting_actions, game.search_other_actions);
}
