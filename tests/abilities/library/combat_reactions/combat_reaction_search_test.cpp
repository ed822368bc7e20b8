// The combat reactions inside a computer player's search: strikes in C3
// with every declaration in turn, Phantom, Relentless, Rampage and Rage of
// One reacting, played to their end with random dice and undone, over and
// over, leave the game as it was and, once warm, allocate nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_strike.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"
#include "support/search_step.h"
#include "support/searched_ability_board.h"

namespace combat_reaction_search_tests {

struct CombatReactionSearch : searched_ability_board {
    CombatReactionSearch() : searched_ability_board("combat_reactions") { begin_search(); }

    piece* stalker = seat("phantom_stalker.qpd", &t.silver);
    piece* hound = seat("relentless_hound.qpd", &t.silver);
    piece* bull = seat("rampaging_bull.qpd", &t.silver);
    piece* ally = plain_creature(&t.silver, "Ally", "ZONE_C3", 1, 2, 1);
    piece* foe = plain_creature(&t.gold, "Foe", "ZONE_C3", 1, 1, 1);
    piece* brute = plain_creature(&t.gold, "Brute", "ZONE_C3", 5, 1, 1);
    // Seated last, so that every piece has its ferocity.
    piece* chieftain = seat("rage_chieftain.qpd", &t.silver, "ZONE_C2");
    int steps = 0;

    // One search step through each declaration, the first or the last
    // alternative of every later offer taken by turns; answers the actions
    // played.
    int step() {
        const bool last = (steps++ % 2) == 1;
        int played = 0;
        for (std::size_t declaration = 0; declaration < 15; ++declaration) {
            played += search_step(
                g, [this, declaration](game_state& game) { return strike_declaring(game, &t.silver, c3, declaration); },
                last, 120);
        }
        return played;
    }
};

TEST_F(CombatReactionSearch, EveryStrikeIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    ASSERT_NE(nullptr, stalker);
    ASSERT_NE(nullptr, hound);
    ASSERT_NE(nullptr, bull);
    ASSERT_NE(nullptr, chieftain);
    expect_undone_and_warm_steps_allocate_nothing([this] { return step(); }, 4 * 15 * 3, 60, 4);
}

}  // namespace combat_reaction_search_tests
