/*
 * Picks the list a playout step draws from: builds legal actions until a build offers something or
 * changes nothing, then answers the whole offer, or the acting player's actions gathered into the
 * game's search_acting_actions.
 */
#include "players/search_actions.h"

#include <cstddef>
#include <vector>

#include "actions/action.h"
#include "game/game_state.h"

const std::vector<action*>& build_playout_actions(game_state& game) {
    for (int build = 0; build < max_builds_per_step; ++build) {
        const player* acting = game.get_acting_player();
        const std::size_t open_before = game.changes.size();
        const frame_number frames_before = game.frame_counter;
        game.build_legal_actions();
        const std::vector<action*>& offered = game.legal_actions;
        if (!offered.empty()) {
            std::size_t acting_count = 0;
            for (const action* a : offered) {
                if (a->player == acting) ++acting_count;
            }
            // All the acting player's, or nobody's of them: the whole offer.
            if (acting_count == 0 || acting_count == offered.size()) return offered;
            std::vector<action*>& acting_actions = game.search_acting_actions;
            acting_actions.clear();
            for (action* a : offered) {
                if (a->player == acting) acting_actions.push_back(a);
            }
            return acting_actions;
        }
        // An empty build that grew the open journal record or advanced the frame has moved the
        // game on, so another build may offer something.
        const bool changed = game.changes.size() != open_before || game.frame_counter != frames_before;
        if (!changed) return offered;
    }
    // After max_builds_per_step empty builds, the last empty offer is answered.
    return game.legal_actions;
}
