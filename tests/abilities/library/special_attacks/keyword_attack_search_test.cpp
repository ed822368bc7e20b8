// Skirmisher's keyword attacks inside a computer player's search: each use
// played to its end and undone, over and over, leaves the game as it was
// (flags, lists and listeners included) and, once warm, allocates nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "abilities/library/special_attacks/splat.h"
#include "abilities/library/special_attacks/spur_activated.h"
#include "abilities/library/special_attacks/spur_triggered.h"
#include "abilities/library/special_attacks/strikeback.h"
#include "abilities/library/special_attacks/warpstrike_chain_x.h"
#include "abilities/library/special_attacks/warpstrike_deadeye.h"
#include "actions/action_strike.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "skirmisher_board.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace {

struct KeywordAttackSearch : skirmisher_board {
    int steps = 0;
    // The actions each use played in the last step.
    std::vector<int> played;
    std::vector<std::function<int(game_state&)>> uses;
    event_info_piece_disrupted moved{nullptr, nullptr, nullptr, 0};

    KeywordAttackSearch() {
        // The search reports to no recorder.
        const int recorded[] = {EVENT_ID_ABILITY_RESOLVED, EVENT_ID_ABILITY_TRIGGERED,
                                EVENT_ID_ATTACK_DICE_CALCULATED, 2008};
        for (int id : recorded) g.remove_event_listener(id, &events.listener);
        for (triggered_ability* a : skirmisher->triggered_abilities) a->bind(&g, g.all_pieces);
        // Gold skips its spawn phase; it is the end of the initiative, as
        // far as Splat asks.
        g.initiative_rolls[0] = 4;
        g.initiative_rolls[1] = 1;
        t.set_phase(PHASE_ID_INITIATIVE);
        // Some dice deal damage, so that the chain goes on now and then.
        face = '1';
        g.init_depth_pools(4);
        g.search_depth = 1;
        t.silver.is_searching = true;
        g.commit_frame(nullptr);

        zone* d4 = g.get_zone_by_name("ZONE_D4");
        moved = event_info_piece_disrupted(skirmisher, c3, d4, 0);
        uses = {
            [this](game_state&) { return activate(spur()); },
            [this](game_state&) { return activate(chain()); },
            [this](game_state& game) { return notify(game, EVENT_ID_PHASE_ENTER, nullptr); },
            [this](game_state& game) {
                action_strike* s = game.take_pooled<action_strike>();
                s->init(&t.gold, &t.gold, c3);
                return game.execute_action(s);
            },
            [this](game_state& game) { return notify(game, EVENT_ID_PHASE_EXIT, nullptr); },
            [this, d4](game_state& game) {
                const int first = game.frame_counter + 1;
                game.move_piece(skirmisher, c3, d4, false, nullptr);
                event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &game, &moved);
                game.commit_frame(nullptr);
                return first;
            },
        };
    }

    static int notify(game_state& game, int event_id, void* data) {
        const int first = game.frame_counter + 1;
        event_entity::notify_event(event_id, &game, data);
        game.commit_frame(nullptr);
        return first;
    }

    // One search step through each use, the first or the last alternative
    // taken by turns; with counts, the allocations of each use are added to
    // its count.
    void step(std::vector<long>* counts = nullptr) {
        const bool last = (steps++ % 2) == 1;
        played.assign(uses.size(), 0);
        for (std::size_t i = 0; i < uses.size(); ++i) {
            if (counts != nullptr) start_counting_allocations();
            played[i] = search_step(g, uses[i], last);
            if (counts != nullptr) (*counts)[i] += stop_counting_allocations();
        }
    }
};

TEST_F(KeywordAttackSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    const std::string before = dump_state(g);
    for (int i = 0; i < 4; ++i) {
        step();
        EXPECT_EQ(before, dump_state(g)) << i;
        // Each use plays at least its resolution and an attack.
        for (std::size_t u = 0; u < uses.size(); ++u) EXPECT_LE(2, played[u]) << u;
    }
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 1000; ++i) step();
    std::vector<long> counts(uses.size(), 0);
    for (int i = 0; i < 10; ++i) step(&counts);
    EXPECT_EQ(std::vector<long>(uses.size(), 0), counts);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace
