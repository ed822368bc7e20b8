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
#include "support/search_step.h"
#include "support/searched_ability_board.h"

namespace sacrifice_search_tests {

struct SacrificeSearch : searched_ability_board {
    SacrificeSearch() : searched_ability_board("sacrifice") { begin_search(); }

    piece* keeper = seat("altar_keeper.qpd", &t.silver, "ZONE_B3");
    piece* zealot = seat("sacrificial_zealot.qpd", &t.silver);
    piece* archer = seat("parting_archer.qpd", &t.silver);
    piece* foe = plain_creature(&t.gold, "Foe", "ZONE_C3", 1, 1, 1);
    piece* brute = plain_creature(&t.gold, "Brute", "ZONE_C3", 1, 3, 1);
    zone* c4 = g.get_zone_by_name("ZONE_C4");
    int steps = 0;

    int step() {
        const bool last = (steps++ % 2) == 1;
        int played = 0;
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
        return played;
    }
};

TEST_F(SacrificeSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    ASSERT_NE(nullptr, keeper);
    ASSERT_NE(nullptr, zealot);
    ASSERT_NE(nullptr, archer);
    expect_undone_and_warm_steps_allocate_nothing([this] { return step(); }, 4 * 3, 300, 10);
}

}  // namespace sacrifice_search_tests
