// Viper's venom abilities inside a computer player's search: each use
// played to its end and undone, over and over, leaves the game as it was
// and, once warm, allocates nothing, destructions by venom included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "venom_board.h"

namespace {

struct VenomSearch : venom_board {
    int steps = 0;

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

    // One search step through each of Viper's abilities, the first or the
    // last alternative taken by turns; with counts, the allocations of each
    // use are added to its count.
    void step(std::vector<long>* counts = nullptr) {
        const bool last = (steps++ % 2) == 1;
        for (std::size_t i = 0; i < owner->activated_abilities.size(); ++i) {
            activated_ability* a = owner->activated_abilities[i];
            if (counts != nullptr) start_counting_allocations();
            search_step(g, [this, a](game_state&) { return activate(a); }, last);
            if (counts != nullptr) (*counts)[i] += stop_counting_allocations();
        }
    }
};

TEST_F(VenomSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    const std::string before = dump_state(g);
    for (int i = 0; i < 4; ++i) {
        step();
        EXPECT_EQ(before, dump_state(g)) << i;
    }
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 300; ++i) step();
    std::vector<long> counts(owner->activated_abilities.size(), 0);
    for (int i = 0; i < 10; ++i) step(&counts);
    EXPECT_EQ(std::vector<long>(owner->activated_abilities.size(), 0), counts);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace
