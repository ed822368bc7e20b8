// Wail and Wish inside a computer player's search: each use played to its
// end and undone, over and over, leaves the game as it was and, once warm,
// allocates nothing.

#include <gtest/gtest.h>

#include "actions/action_regular_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "banshee_board.h"

namespace {

struct WailWishSearch : banshee_board {
    WailWishSearch() {
        // The search reports to no recorder.
        for (int id : {int(EVENT_ID_INFO), 407, int(EVENT_ID_ABILITY_RESOLVED)}) g.remove_event_listener(id, &hearing);
        // Wish acts in a strike from C3 by Banshee, Knight and Squire.
        action_regular_attack* attack = g.take_pooled<action_regular_attack>();
        attack->init(&t.silver, &t.silver, c3, c3, 3, {owner, knight, squire}, {});
        g.start_strike(c3, attack);
        g.search_depth = 1;
        t.silver.is_searching = true;
        g.commit_frame(nullptr);
    }
};

TEST_F(WailWishSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    expect_ability_searches_undone_and_allocation_free();
}

}  // namespace
