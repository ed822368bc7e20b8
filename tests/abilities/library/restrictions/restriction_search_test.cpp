// The restrictions inside a computer player's search: Provoke activated,
// Shackle's owner disrupted out of C3 beside two enemies, and the no-damage
// cell chosen, each played to its end and undone, over and over, leave the
// game as it was and, once warm, allocate nothing.

#include <gtest/gtest.h>

#include <string>

#include "abilities/framework/activated_ability.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/combat_board.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace restriction_search_tests {

struct RestrictionSearch : combat_board {
    piece* brute = seat("provoking_brute.qpd", "ZONE_C3");
    piece* warden = seat("shackle_warden.qpd", "ZONE_C3");
    piece* keeper = seat("sanctuary_keeper.qpd", "ZONE_C2");
    piece* foe = add_foe("Foe");
    piece* brawler = add_foe("Brawler");
    int steps = 0;

    piece* seat(const std::string& file, const std::string& cell) {
        piece* p = seat_piece_file(t, ability_piece_path("restrictions/" + file), &t.silver, cell);
        if (p != nullptr) p->is_creature = true;
        return p;
    }
    piece* add_foe(const std::string& name) {
        piece* p = t.add_piece(&t.gold, name, "ZONE_C3");
        p->is_creature = true;
        p->power = 1;
        p->defense = 1;
        p->life = 2;
        p->spawn_cost = 1;
        return p;
    }

    RestrictionSearch() {
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        begin_searching(g, t.silver);
        t.gold.is_searching = true;
        give_action_groups_room(g);
    }

    int disrupt_warden(game_state& game) {
        const int first = game.commit_frame(nullptr);
        zone* from = warden->zone;
        zone* to = game.get_zone_by_name("ZONE_C4");
        game.move_piece(warden, from, to, false, nullptr);
        event_info_piece_disrupted info(warden, from, to, 0);
        event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &game, &info);
        return first;
    }

    int step(long* allocated = nullptr) {
        const bool last = (steps++ % 2) == 1;
        int played = 0;
        if (allocated != nullptr) start_counting_allocations();
        played += search_step(
            g, [this](game_state& game) { return activate_unpaid(game, &t.silver, brute->activated_abilities[0]); },
            last);
        played += search_step(
            g, [this](game_state& game) { return activate_unpaid(game, &t.silver, keeper->activated_abilities[0]); },
            last);
        played += search_step(g, [this](game_state& game) { return disrupt_warden(game); }, last);
        if (allocated != nullptr) *allocated += stop_counting_allocations();
        return played;
    }
};

TEST_F(RestrictionSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    ASSERT_NE(nullptr, brute);
    ASSERT_NE(nullptr, warden);
    ASSERT_NE(nullptr, keeper);
    const std::string before = dump_state(g);
    int played = 0;
    for (int i = 0; i < 4; ++i) {
        played += step();
        EXPECT_EQ(before, dump_state(g)) << i;
    }
    EXPECT_GE(played, 4 * 2);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 60; ++i) step();
    long allocated = 0;
    for (int i = 0; i < 4; ++i) step(&allocated);
    EXPECT_EQ(0, allocated);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace restriction_search_tests
