// Wail and Wish inside a computer player's search: each use played to its
// end and undone, over and over, leaves the game as it was and, once warm,
// allocates nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "actions/action_regular_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "banshee_board.h"

namespace {

struct WailWishSearch : banshee_board {
    int steps = 0;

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

TEST_F(WailWishSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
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
