// The combat-outcome abilities inside a computer player's search: a whole
// strike whose attackers carry Fade, Bloody Glory, Grand Melee and Mimic,
// each blade ability (Carnage Energize, Fracture, Lethal Glory, Inter) used
// during a running strike, and a sacrifice that Basin of Echoes answers,
// each played to its end and undone, over and over, leave the game as it was
// and, once warm, allocate nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "actions/action_regular_attack.h"
#include "actions/action_sacrifice_piece.h"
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

namespace combat_outcome_search_tests {

// Silver's Fading Wisp, Glory Reaver, Melee Captain and Mirror Mimic stand
// in C3 with Basin of Echoes, against Gold's Foe and Brute; Silver's Carnage
// Splitter and Fodder (power 3) stand next door in C4 beside Gold's Lurker,
// and Gold's Near in B3.
struct CombatOutcomeSearch : combat_board {
    piece* wisp = seat("fading_wisp.qpd", "ZONE_C3");
    piece* reaver = seat("glory_reaver.qpd", "ZONE_C3");
    piece* captain = seat("melee_captain.qpd", "ZONE_C3");
    piece* mirror = seat("mirror_mimic.qpd", "ZONE_C3");
    piece* basin = seat_piece_file(t, ability_piece_path("combat_outcomes/basin_of_echoes.qpd"), &t.silver, "ZONE_C3");
    piece* splitter = seat("carnage_splitter.qpd", "ZONE_C4");
    piece* fodder = add_creature(&t.silver, "Fodder", "ZONE_C4", 3);
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3", 1);
    piece* brute = add_creature(&t.gold, "Brute", "ZONE_C3", 2);
    piece* lurker = add_creature(&t.gold, "Lurker", "ZONE_C4", 1);
    piece* near = add_creature(&t.gold, "Near", "ZONE_B3", 1);
    int steps = 0;
    // The blade abilities used during a running strike, in order.
    std::vector<activated_ability*> blades;
    // Built once: a list made at each step would allocate.
    std::vector<piece*> lone_attacker;
    const std::vector<piece*> no_defenders;

    piece* seat(const std::string& file, const std::string& cell) {
        piece* p = seat_piece_file(t, ability_piece_path("combat_outcomes/" + file), &t.silver, cell);
        if (p != nullptr) p->is_creature = true;
        return p;
    }
    piece* add_creature(player* side, const std::string& name, const std::string& cell, int power) {
        piece* p = t.add_piece(side, name, cell);
        p->is_creature = true;
        p->power = power;
        p->defense = 1;
        p->life = 2;
        p->spawn_cost = 1;
        return p;
    }

    CombatOutcomeSearch() {
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        begin_searching(g, t.silver);
        t.gold.is_searching = true;
        give_action_groups_room(g);
        if (splitter != nullptr) blades.assign(splitter->activated_abilities.begin(), splitter->activated_abilities.end());
        if (reaver != nullptr) blades.insert(blades.end(), reaver->activated_abilities.begin(), reaver->activated_abilities.end());
        lone_attacker.reserve(1);
    }

    static int strike_whole(game_state& game, player* side, zone* cell) {
        action_strike* s = game.take_pooled<action_strike>();
        s->init(side, side, cell);
        return game.execute_action(s);
    }

    // A running strike by the ability's owner in its own cell, and the
    // ability activated during it, in the same frame.
    int strike_and_activate(game_state& game, activated_ability* a) {
        const int first = game.frame_counter + 1;
        lone_attacker.assign(1, a->owner);
        action_regular_attack* attack = game.take_pooled<action_regular_attack>();
        attack->init(&t.silver, &t.silver, a->owner->zone, a->owner->zone, 3, lone_attacker, no_defenders);
        game.start_strike(a->owner->zone, attack);
        game.commit_frame(nullptr);
        activate_unpaid(game, &t.silver, a);
        return first;
    }

    // Silver sacrifices Fodder next to the basin; the queued answer is
    // played by the step.
    int sacrifice(game_state& game) {
        action_sacrifice_piece* s = game.take_pooled<action_sacrifice_piece>();
        s->init(&t.silver, fodder, "Offering");
        return game.execute_action(s);
    }

    // One search step through the whole strike, one through each blade
    // ability and one through the sacrifice, the first or the last
    // alternative taken by turns; counts the allocations and the actions
    // played of each, in that order, when asked.
    int step(std::vector<long>* counts = nullptr, std::vector<int>* plays = nullptr) {
        const bool last = (steps++ % 2) == 1;
        std::size_t use = 0;
        int played = 0;
        auto run = [&](auto start, int guard) {
            if (counts != nullptr) start_counting_allocations();
            const int n = search_step(g, start, last, guard);
            if (counts != nullptr) (*counts)[use] += stop_counting_allocations();
            if (plays != nullptr) (*plays)[use] += n;
            played += n;
            ++use;
        };
        run([this](game_state& game) { return strike_whole(game, &t.silver, c3); }, 160);
        for (activated_ability* a : blades) run([this, a](game_state& game) { return strike_and_activate(game, a); }, 60);
        run([this](game_state& game) { return sacrifice(game); }, 60);
        return played;
    }
};

TEST_F(CombatOutcomeSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    for (piece* p : {wisp, reaver, captain, mirror, basin, splitter}) ASSERT_NE(nullptr, p);
    ASSERT_EQ(4u, blades.size());
    const std::size_t uses = blades.size() + 2;
    const std::string before = dump_state(g);
    // A whole strike played with the first alternatives: the attackers'
    // abilities ran, and Fade sent the wisp back to Silver's reserves at the
    // combat's end.
    ++g.search_depth;
    const int first = strike_whole(g, &t.silver, c3);
    EXPECT_GT(play_offers(g, false, 160), 0);
    EXPECT_EQ(g.get_zone_by_name("ZONE_SILVER_RESERVES"), wisp->zone);
    g.commit_frame(nullptr);
    g.undo_to_frame(first);
    g.release_temporaries();
    --g.search_depth;
    EXPECT_EQ(before, dump_state(g));
    for (int i = 0; i < 4; ++i) {
        step();
        EXPECT_EQ(before, dump_state(g)) << i;
    }
    // Both ways round, the strike runs through its declaration, the
    // triggered choices, the roll and the assignments; every blade ability
    // and the basin's answer through their choices.
    std::vector<int> plays(uses, 0);
    for (int i = 0; i < 2; ++i) step(nullptr, &plays);
    EXPECT_GE(plays[0], 2 * 8);
    for (std::size_t use = 1; use < uses; ++use) EXPECT_GT(plays[use], 0) << use;
    EXPECT_EQ(before, dump_state(g));
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // The journal's record lists settle only after some hundreds of steps.
    for (int i = 0; i < 300; ++i) step();
    std::vector<long> counts(uses, 0);
    for (int i = 0; i < 10; ++i) step(&counts);
    EXPECT_EQ(std::vector<long>(uses, 0), counts);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace combat_outcome_search_tests
