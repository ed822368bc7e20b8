// The spawn-point abilities inside a computer player's search: a ripe
// sacrifice, a payment or its refusal, placements within a budget and a
// shapechange, each played to its end, the first or the last alternative
// taken, and undone, over and over, leave the game as it was and, once
// warm, allocate nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_spawn_piece.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "support/search_step.h"
#include "support/searched_ability_board.h"

namespace spawn_payment_search_tests {

// The pieces are member initializers, so they are all seated before the constructor body starts
// the search. The search begins in silver's spawn phase with 5 points added to pool 0.
struct SpawnPaymentSearch : searched_ability_board {
    SpawnPaymentSearch() : searched_ability_board("spawn_payments") {
        begin_search(PHASE_ID_SPAWN_P1, [this] { g.spawn_pools[0]->add_points(&g, 5, false); });
    }

    // Ripe and Upkeep Warden stand in B2, and Host Caller and Shapeshifter in C3. Each step below
    // triggers one of these.
    piece* gourd = seat("ripe_gourd.qpd", &t.silver, "ZONE_B2");
    piece* keeper = seat("upkeep_warden.qpd", &t.silver, "ZONE_B2");
    piece* caller = seat("host_caller.qpd", &t.silver, "ZONE_C3");
    piece* shifter = seat("shapeshifter.qpd", &t.silver, "ZONE_C3");
    // The last argument is the spawn cost. Cheap costs 1 and Mid costs 2, both in the reserves,
    // where Host Caller can place them. Ally is on the board for Shapechange to sacrifice.
    piece* cheap = plain_creature(&t.silver, "Cheap", "ZONE_SILVER_RESERVES", 1, 2, 1);
    piece* mid = plain_creature(&t.silver, "Mid", "ZONE_SILVER_RESERVES", 1, 2, 2);
    piece* ally = plain_creature(&t.silver, "Ally", "ZONE_C4", 1, 2, 1);
    // Counts calls to step so that successive steps alternate between the first and the last
    // alternative.
    int steps = 0;

    // Notes the number of the first frame the event will produce, raises the event with no data
    // and commits. search_step uses the returned frame number.
    static int raised(game_state& game, int event_id) {
        const int first = game.frame_counter + 1;
        event_entity::notify_event(event_id, &game, nullptr);
        game.commit_frame(nullptr);
        return first;
    }

    int step() {
        // Steps 0, 2, 4 and so on take the first alternative, and steps 1, 3, 5 take the last.
        const bool last = (steps++ % 2) == 1;
        int played = 0;
        // Sums the counts returned by the four search steps.
        played += search_step(
            g,
            [this](game_state& game) {
                const int first = game.frame_counter + 1;
                game.sacrifice_piece(gourd, &t.silver, "Test");
                game.commit_frame(nullptr);
                return first;
            },
            last);
        // Phase entry triggers the upkeep payment, and combat start triggers the placements.
        played += search_step(g, [](game_state& game) { return raised(game, EVENT_ID_PHASE_ENTER); }, last);
        played += search_step(g, [](game_state& game) { return raised(game, EVENT_ID_COMBAT_STARTED); }, last);
        played += search_step(
            g,
            [this](game_state& game) {
                // Spawning Cheap into B3 gives Shapechange an allied spawn to react to.
                action_spawn_piece* spawning = game.take_pooled<action_spawn_piece>();
                spawning->init(&t.silver, &t.silver, cheap, game.get_zone_by_name("ZONE_B3"), false);
                return game.execute_action(spawning);
            },
            last);
        return played;
    }
};

TEST_F(SpawnPaymentSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    // The four ability pieces must load before stepping means anything.
    for (piece* p : {gourd, keeper, caller, shifter}) ASSERT_NE(nullptr, p);
    expect_undone_and_warm_steps_allocate_nothing([this] { return step(); }, 4 * 3, 300, 10);
}

}  // namespace spawn_payment_search_tests
