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
#include "support/search_step.h"
#include "support/searched_ability_board.h"

namespace restriction_search_tests {

struct RestrictionSearch : searched_ability_board {
    RestrictionSearch() : searched_ability_board("restrictions") { begin_search(); }

    piece* brute = seat("provoking_brute.qpd", &t.silver);
    piece* warden = seat("shackle_warden.qpd", &t.silver);
    piece* keeper = seat("sanctuary_keeper.qpd", &t.silver, "ZONE_C2");
    piece* foe = plain_creature(&t.gold, "Foe", "ZONE_C3", 1, 2, 1);
    piece* brawler = plain_creature(&t.gold, "Brawler", "ZONE_C3", 1, 2, 1);
    int steps = 0;

    int disrupt_warden(game_state& game) {
        const int first = game.commit_frame(nullptr);
        zone* from = warden->zone;
        zone* to = game.get_zone_by_name("ZONE_C4");
        game.move_piece(warden, from, to, false, nullptr);
        event_info_piece_disrupted info(warden, from, to, 0);
        event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &game, &info);
        return first;
    }

    int step() {
        const bool last = (steps++ % 2) == 1;
        int played = 0;
        played += search_step(
            g, [this](game_state& game) { return activate_unpaid(game, &t.silver, brute->activated_abilities[0]); },
            last);
        played += search_step(
            g, [this](game_state& game) { return activate_unpaid(game, &t.silver, keeper->activated_abilities[0]); },
            last);
        played += search_step(g, [this](game_state& game) { return disrupt_warden(game); }, last);
        return played;
    }
};

TEST_F(RestrictionSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    ASSERT_NE(nullptr, brute);
    ASSERT_NE(nullptr, warden);
    ASSERT_NE(nullptr, keeper);
    expect_undone_and_warm_steps_allocate_nothing([this] { return step(); }, 4 * 2, 60, 4);
}

}  // namespace restriction_search_tests
