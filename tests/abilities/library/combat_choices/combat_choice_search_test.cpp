// The attack rules and combat choices inside a computer player's search:
// a whole strike with Dicestrike, the dice damage, the bodyguard and the
// assigned-damage change, and each blade ability used during a running
// strike, played to its end and undone, over and over, leave the game as it
// was and, once warm, allocate nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "actions/action_regular_attack.h"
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

namespace combat_choice_search_tests {

// Silver's Dice Trader (Dicestrike), Blade Caller (blades deal damage),
// Wound Mark (one more damage per assignment) and Grave Broker (the four
// blade abilities) stand in C3 against Gold's Shield Bearer (a bodyguard)
// and two plain creatures; Gold has a cheap creature in reserves and Silver
// a fallen one in its graveyard.
struct CombatChoiceSearch : combat_board {
    piece* trader = seat("combat_choices/dice_trader.qpd", &t.silver);
    piece* caller = seat("attack_rules/blade_caller.qpd", &t.silver);
    piece* mark = seat("attack_rules/wound_mark.qpd", &t.silver);
    piece* broker = seat("combat_choices/grave_broker.qpd", &t.silver);
    piece* guard = seat("attack_rules/shield_bearer.qpd", &t.gold);
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3", 1);
    piece* brute = add_creature(&t.gold, "Brute", "ZONE_C3", 3);
    piece* spare = add_creature(&t.gold, "Spare", "ZONE_GOLD_RESERVES", 1);
    piece* fallen = add_creature(&t.silver, "Fallen", "ZONE_SILVER_GRAVEYARD", 2);
    int steps = 0;

    piece* seat(const std::string& file, player* side) {
        piece* p = seat_piece_file(t, ability_piece_path(file), side, "ZONE_C3");
        if (p != nullptr) p->is_creature = true;
        return p;
    }
    piece* add_creature(player* side, const std::string& name, const std::string& cell, int cost) {
        piece* p = t.add_piece(side, name, cell);
        p->is_creature = true;
        p->power = 1;
        p->defense = 1;
        p->life = 2;
        p->spawn_cost = cost;
        return p;
    }

    CombatChoiceSearch() {
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        begin_searching(g, t.silver);
        t.gold.is_searching = true;
        give_action_groups_room(g);
        lone_attacker.push_back(trader);
    }

    // A whole strike by Silver in C3, its declarations, Dicestrike's
    // question, the roll and the damage assignment played by the search.
    static int strike_whole(game_state& game, player* side, zone* cell) {
        action_strike* s = game.take_pooled<action_strike>();
        s->init(side, side, cell);
        return game.execute_action(s);
    }

    // A running strike by the trader, and one of the broker's blade
    // abilities activated during it, in the same frame.
    // Built once: a list made at each step would allocate.
    std::vector<piece*> lone_attacker;
    const std::vector<piece*> no_defenders;

    int strike_and_activate(game_state& game, activated_ability* a) {
        const int first = game.frame_counter + 1;
        action_regular_attack* attack = game.take_pooled<action_regular_attack>();
        attack->init(&t.silver, &t.silver, c3, c3, 3, lone_attacker, no_defenders);
        game.start_strike(c3, attack);
        game.commit_frame(nullptr);
        activate_unpaid(game, &t.silver, a);
        return first;
    }

    // One search step through the whole strike and one through each blade
    // ability, the first or the last alternative taken by turns; answers
    // the actions played.
    int step(std::vector<long>* counts = nullptr, std::vector<int>* plays = nullptr) {
        const bool last = (steps++ % 2) == 1;
        if (counts != nullptr) start_counting_allocations();
        int played = search_step(
            g, [this](game_state& game) { return strike_whole(game, &t.silver, c3); }, last, 120);
        if (counts != nullptr) (*counts)[0] += stop_counting_allocations();
        if (plays != nullptr) (*plays)[0] += played;
        std::size_t use = 1;
        for (activated_ability* a : broker->activated_abilities) {
            if (counts != nullptr) start_counting_allocations();
            const int n = search_step(
                g, [this, a](game_state& game) { return strike_and_activate(game, a); }, last);
            if (counts != nullptr) (*counts)[use] += stop_counting_allocations();
            if (plays != nullptr) (*plays)[use] += n;
            played += n;
            ++use;
        }
        return played;
    }
};

TEST_F(CombatChoiceSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    ASSERT_NE(nullptr, trader);
    ASSERT_NE(nullptr, caller);
    ASSERT_NE(nullptr, mark);
    ASSERT_NE(nullptr, broker);
    ASSERT_NE(nullptr, guard);
    ASSERT_EQ(4u, broker->activated_abilities.size());
    const std::string before = dump_state(g);
    int played = 0;
    for (int i = 0; i < 4; ++i) {
        played += step();
        EXPECT_EQ(before, dump_state(g)) << i;
    }
    // Each step plays a strike through several choices and every blade
    // ability through at least its first choice.
    EXPECT_GE(played, 4 * (3 + 4));
    // Both ways round, the strike runs through its declarations, the
    // question, the roll and the assignments; every blade ability through
    // its choices.
    std::vector<int> plays(5, 0);
    for (int i = 0; i < 2; ++i) step(nullptr, &plays);
    EXPECT_GE(plays[0], 2 * 10);
    for (std::size_t use = 1; use < plays.size(); ++use) EXPECT_GT(plays[use], 0) << use;
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // The journal's record lists settle only after some hundreds of steps.
    for (int i = 0; i < 300; ++i) step();
    std::vector<long> counts(5, 0);
    for (int i = 0; i < 10; ++i) step(&counts);
    EXPECT_EQ(std::vector<long>(5, 0), counts);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace combat_choice_search_tests
