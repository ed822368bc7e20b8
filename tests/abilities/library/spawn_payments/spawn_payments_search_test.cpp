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
#include "support/allocation_counter.h"
#include "support/combat_board.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace spawn_payment_search_tests {

struct SpawnPaymentSearch : combat_board {
    piece* gourd = seat("ripe_gourd.qpd", "ZONE_B2");
    piece* keeper = seat("upkeep_warden.qpd", "ZONE_B2");
    piece* caller = seat("host_caller.qpd", "ZONE_C3");
    piece* shifter = seat("shapeshifter.qpd", "ZONE_C3");
    piece* cheap = add_creature("Cheap", "ZONE_SILVER_RESERVES", 1);
    piece* mid = add_creature("Mid", "ZONE_SILVER_RESERVES", 2);
    piece* ally = add_creature("Ally", "ZONE_C4", 1);
    int steps = 0;

    piece* seat(const std::string& file, const std::string& cell) {
        piece* p = seat_piece_file(t, ability_piece_path("spawn_payments/" + file), &t.silver, cell);
        if (p != nullptr) p->is_creature = true;
        return p;
    }
    piece* add_creature(const std::string& name, const std::string& cell, int cost) {
        piece* p = t.add_piece(&t.silver, name, cell);
        p->is_creature = true;
        p->power = 1;
        p->defense = 1;
        p->life = 2;
        p->spawn_cost = cost;
        return p;
    }

    SpawnPaymentSearch() {
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_SPAWN_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        g.spawn_pools[0]->add_points(&g, 5, false);
        begin_searching(g, t.silver);
        t.gold.is_searching = true;
        give_action_groups_room(g);
    }

    static int raised(game_state& game, int event_id) {
        const int first = game.frame_counter + 1;
        event_entity::notify_event(event_id, &game, nullptr);
        game.commit_frame(nullptr);
        return first;
    }

    int step(long* allocated = nullptr) {
        const bool last = (steps++ % 2) == 1;
        int played = 0;
        if (allocated != nullptr) start_counting_allocations();
        played += search_step(
            g,
            [this](game_state& game) {
                const int first = game.frame_counter + 1;
                game.sacrifice_piece(gourd, &t.silver, "Test");
                game.commit_frame(nullptr);
                return first;
            },
            last);
        played += search_step(g, [](game_state& game) { return raised(game, EVENT_ID_PHASE_ENTER); }, last);
        played += search_step(g, [](game_state& game) { return raised(game, EVENT_ID_COMBAT_STARTED); }, last);
        played += search_step(
            g,
            [this](game_state& game) {
                action_spawn_piece* spawning = game.take_pooled<action_spawn_piece>();
                spawning->init(&t.silver, &t.silver, cheap, game.get_zone_by_name("ZONE_B3"), false);
                return game.execute_action(spawning);
            },
            last);
        if (allocated != nullptr) *allocated += stop_counting_allocations();
        return played;
    }
};

TEST_F(SpawnPaymentSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    for (piece* p : {gourd, keeper, caller, shifter}) ASSERT_NE(nullptr, p);
    const std::string before = dump_state(g);
    int played = 0;
    for (int i = 0; i < 4; ++i) {
        played += step();
        EXPECT_EQ(before, dump_state(g)) << i;
    }
    EXPECT_GE(played, 4 * 3);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 300; ++i) step();
    long allocated = 0;
    for (int i = 0; i < 10; ++i) step(&allocated);
    EXPECT_EQ(0, allocated);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace spawn_payment_search_tests
