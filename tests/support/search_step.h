#pragma once

#include "actions/action.h"
#include "game/game_state.h"

// One search step as a computer player's search makes it, over and over in
// a warm-allocation test: at a depth of its own, start(game) sets the step
// going through the journal and answers its first frame; then the legal
// actions are played on, the first or the last of each offer taken, until
// no resolution is pending or queued any more (or after guard builds); the
// phase's own actions are never played. Then everything is
// undone to the first frame and the depth's temporaries are given back.
// Answers the number of actions played after the start. The caller has set
// up the depth pools, the base depth and the searching flag.
template <typename Start>
int search_step(game_state& game, Start start, bool take_last, int guard = 60) {
    ++game.search_depth;
    const int first = start(game);
    int played = 0;
    for (int build = 0; build < guard; ++build) {
        if (game.resolution_stack.empty() && game.triggered_queue.empty()) break;
        game.build_legal_actions();
        // A build that only stacked queued groups offers them next time.
        if (game.legal_actions.empty()) continue;
        game.execute_action(take_last ? game.legal_actions.back() : game.legal_actions.front());
        ++played;
    }
    game.commit_frame(nullptr);
    game.undo_to_frame(first);
    game.release_temporaries();
    --game.search_depth;
    return played;
}
