// Marksman's special attacks inside a computer player's search: each use
// played to its end and undone, over and over, leaves the game as it was
// and, once warm, allocates nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/special_attacks/special_attack_single_triggered.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "marksman_board.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace {

struct SpecialAttackSearch : marksman_board {
    int steps = 0;

    SpecialAttackSearch() {
        // The search reports to no recorder.
        const int recorded[] = {EVENT_ID_ABILITY_RESOLVED, EVENT_ID_ATTACK_DICE_CALCULATED, 2008};
        for (int id : recorded) g.remove_event_listener(id, &events.listener);
        retort()->player = &t.silver;
        retort()->bind(&g, g.all_pieces);
        g.init_depth_pools(4);
        g.search_depth = 1;
        t.silver.is_searching = true;
        g.commit_frame(nullptr);
    }

    // A search step through one use: an activation of Marksman's ability
    // of that position, or, past the last, the trigger.
    void use(std::size_t position, bool last) {
        if (position < marksman->activated_abilities.size()) {
            activated_ability* a = marksman->activated_abilities[position];
            search_step(g, [this, a](game_state&) { return activate(a); }, last);
            return;
        }
        search_step(
            g,
            [](game_state& game) {
                const int first = game.frame_counter + 1;
                event_entity::notify_event(EVENT_ID_PHASE_ENTER, &game, nullptr);
                game.commit_frame(nullptr);
                return first;
            },
            last);
    }
    std::size_t uses() const { return marksman->activated_abilities.size() + 1; }

    // One search step through each use, the first or the last alternative
    // taken by turns; with counts, the allocations of each use are added
    // to its count.
    void step(std::vector<long>* counts = nullptr) {
        const bool last = (steps++ % 2) == 1;
        for (std::size_t i = 0; i < uses(); ++i) {
            if (counts != nullptr) start_counting_allocations();
            use(i, last);
            if (counts != nullptr) (*counts)[i] += stop_counting_allocations();
        }
    }
};

TEST_F(SpecialAttackSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    const std::string before = dump_state(g);
    for (int i = 0; i < 4; ++i) {
        step();
        EXPECT_EQ(before, dump_state(g)) << i;
    }
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // The journal's frames hand their record lists round, one place further
    // at each frame, and the pooled groups and attacks theirs: the long
    // lists of a use (25 cells offered at once) reach every one of them only
    // after some hundreds of steps. A search makes thousands.
    for (int i = 0; i < 300; ++i) step();
    std::vector<long> counts(uses(), 0);
    for (int i = 0; i < 10; ++i) step(&counts);
    EXPECT_EQ(std::vector<long>(uses(), 0), counts);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace
