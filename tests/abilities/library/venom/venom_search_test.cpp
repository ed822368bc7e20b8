// Viper's venom abilities inside a computer player's search: each use
// played to its end and undone, over and over, leaves the game as it was
// and, once warm, allocates nothing, destructions by venom included.

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "venom_board.h"

namespace {

struct VenomSearch : venom_board {
    VenomSearch() {
        // The search reports to no recorder.
        for (int id : {EVENT_ID_INFO, EVENT_ID_COUNTER_ASSIGNED, EVENT_ID_ABILITY_RESOLVED})
            g.remove_event_listener(id, &hearing);
        // Sting and the cloud reach these costs.
        brute->spawn_cost = 2;
        lurker->spawn_cost = 2;
        g.search_depth = 1;
        t.silver.is_searching = true;
        g.commit_frame(nullptr);
    }
};

TEST_F(VenomSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    expect_ability_searches_undone_and_allocation_free();
}

}  // namespace
