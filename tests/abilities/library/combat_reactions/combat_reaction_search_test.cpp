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
#include "support/allocation_counter.h"
#include "support/combat_board.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace combat_reaction_search_tests {

struct CombatReactionSearch : combat_board {
    piece* stalker = seat("phantom_stalker.qpd", "ZONE_C3");
    piece* hound = seat("relentless_hound.qpd", "ZONE_C3");
    piece* bull = seat("rampaging_bull.qpd", "ZONE_C3");
    piece* ally = add_creature(&t.silver, "Ally", 1, 2);
    piece* foe = add_creature(&t.gold, "Foe", 1, 1);
    piece* brute = add_creature(&t.gold, "Brute", 5, 1);
    // Seated last, so that every piece has its ferocity.
    piece* chieftain = seat("rage_chieftain.qpd", "ZONE_C2");
    int steps = 0;

    piece* seat(const std::string& file, const std::string& cell) {
        piece* p = seat_piece_file(t, ability_piece_path("combat_reactions/" + file), &t.silver, cell);
        if (p != nullptr) p->is_creature = true;
        return p;
    }
    piece* add_creature(player* side, const std::string& name, int defense, int life) {
        piece* p = t.add_piece(side, name, "ZONE_C3");
        p->is_creature = true;
        p->power = 1;
        p->defense = defense;
        p->life = life;
        p->spawn_cost = 1;
        return p;
    }

    CombatReactionSearch() {
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        begin_searching(g, t.silver);
        t.gold.is_searching = true;
        give_action_groups_room(g);
    }

    // A strike by Silver in C3 with the declaration of the index (counted
    // round the offers) taken.
    static int strike_declaring(game_state& game, player* side, zone* cell, std::size_t declaration) {
        action_strike* s = game.take_pooled<action_strike>();
        s->init(side, side, cell);
        const int first = game.execute_action(s);
        game.build_legal_actions();
        if (!game.legal_actions.empty())
            game.execute_action(game.legal_actions[declaration % game.legal_actions.size()]);
        return first;
    }

    // One search step through each declaration, the first or the last
    // alternative of every later offer taken by turns; answers the actions
    // played.
    int step(long* allocated = nullptr) {
        const bool last = (steps++ % 2) == 1;
        int played = 0;
        for (std::size_t declaration = 0; declaration < 15; ++declaration) {
            if (allocated != nullptr) start_counting_allocations();
            played += search_step(
                g, [this, declaration](game_state& game) { return strike_declaring(game, &t.silver, c3, declaration); },
                last, 120);
            if (allocated != nullptr) *allocated += stop_counting_allocations();
        }
        return played;
    }
};

TEST_F(CombatReactionSearch, EveryStrikeIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    ASSERT_NE(nullptr, stalker);
    ASSERT_NE(nullptr, hound);
    ASSERT_NE(nullptr, bull);
    ASSERT_NE(nullptr, chieftain);
    const std::string before = dump_state(g);
    int played = 0;
    for (int i = 0; i < 4; ++i) {
        played += step();
        EXPECT_EQ(before, dump_state(g)) << i;
    }
    EXPECT_GE(played, 4 * 15 * 3);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 60; ++i) step();
    long allocated = 0;
    for (int i = 0; i < 4; ++i) step(&allocated);
    EXPECT_EQ(0, allocated);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace combat_reaction_search_tests
