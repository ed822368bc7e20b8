// The sacrifice abilities inside a computer player's search: the activated
// sacrifice, a sacrifice of Sacrificial Zealot and a disruption of Parting
// Archer, each played to its end with random dice and undone, over and
// over, leave the game as it was and, once warm, allocate nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/piece_destruction.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/combat_board.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace sacrifice_search_tests {

struct SacrificeSearch : combat_board {
    piece* keeper = seat("altar_keeper.qpd", "ZONE_B3");
    piece* zealot = seat("sacrificial_zealot.qpd", "ZONE_C3");
    piece* archer = seat("parting_archer.qpd", "ZONE_C3");
    piece* foe = add_creature("Foe", 1, 1);
    piece* brute = add_creature("Brute", 1, 3);
    zone* c4 = g.get_zone_by_name("ZONE_C4");
    int steps = 0;

    piece* seat(const std::string& file, const std::string& cell) {
        piece* p = seat_piece_file(t, ability_piece_path("sacrifice/" + file), &t.silver, cell);
        if (p != nullptr) p->is_creature = true;
        return p;
    }
    piece* add_creature(const std::string& name, int defense, int life) {
        piece* p = t.add_piece(&t.gold, name, "ZONE_C3");
        p->is_creature = true;
        p->power = 1;
        p->defense = defense;
        p->life = life;
        p->spawn_cost = 1;
        return p;
    }

    SacrificeSearch() {
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        begin_searching(g, t.silver);
        t.gold.is_searching = true;
        give_action_groups_room(g);
    }

    int step(long* allocated = nullptr) {
        const bool last = (steps++ % 2) == 1;
        int played = 0;
        if (allocated != nullptr) start_counting_allocations();
        played += search_step(
            g, [this](game_state& game) { return activate_unpaid(game, &t.silver, keeper->activated_abilities[0]); },
            last);
        played += search_step(
            g,
            [this](game_state& game) {
                const int first = game.frame_counter + 1;
                game.sacrifice_piece(zealot, &t.silver, "Test");
                game.commit_frame(nullptr);
                return first;
            },
            last);
        played += search_step(
            g,
            [this](game_state& game) {
                const int first = game.frame_counter + 1;
                resolve_piece_disruption(game.piece_disrupted_hooks, &game, archer, c4);
                game.commit_frame(nullptr);
                return first;
            },
            last);
        if (allocated != nullptr) *allocated += stop_counting_allocations();
        return played;
    }
};

TEST_F(SacrificeSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    ASSERT_NE(nullptr, keeper);
    ASSERT_NE(nullptr, zealot);
    ASSERT_NE(nullptr, archer);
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

}  // namespace sacrifice_search_tests
