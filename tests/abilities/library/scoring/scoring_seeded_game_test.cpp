// Whole seeded games in which each side's first Grub carries the scoring
// abilities and the venom clear change, played by random choosers with
// worker copies following the main game; and a warm search step through
// each use, which allocates nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/scoring/thornwarren_ability.h"
#include "actions/action_activate_x_cost_ability.h"
#include "actions/action_destroy.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "support/fixture_piece_game.h"
#include "support/game_with_copies.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace {

// Builds a game from the seed with the six scoring and venom ability files attached, then plays it
// out to its end. Only journal lines of the listed event kinds are kept in the outcome, so the
// substring counts in the test below see nothing else.
game_with_copies::outcome play_with_scoring(int seed) {
    game_with_copies played(seed, 2,
                            game_with_copies::with_file_abilities(
                                {"scoring/stakes_bearer.qpd", "scoring/fluctuating_idol.qpd",
                                 "scoring/tribute_banner.qpd", "scoring/oskel_lord_mire.qpd",
                                 "venom/venom_warden.qpd", "venom/viper.qpd"}));
    return played.play_out(71, 72,
                           {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
                            EVENT_ID_VICTORY_POINT_AWARDED, EVENT_ID_AWARD_WON_TURN, EVENT_ID_GAME_OVER});
}

// Runs two checks. Within one game, every worker copy's dump must equal the main game's. Across
// two runs with the same seed, the kept lines, the final dump and the turn must all be identical.
TEST(ScoringSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const game_with_copies::outcome first = play_with_scoring(23);
    EXPECT_TRUE(first.over);
    // Counts the lines that name any of the three effects. The test then fails if the seeded game
    // never exercised these abilities, instead of passing with nothing tested.
    std::size_t scoring_lines = 0;
    for (const std::string& line : first.lines) {
        if (line.find("Fluctuate") != std::string::npos || line.find("Double Stakes") != std::string::npos ||
            line.find("Venom now clears") != std::string::npos)
            ++scoring_lines;
    }
    EXPECT_GT(scoring_lines, 0u);
    // A worker copy that drifted from the main game at any point shows up here as a differing
    // final dump.
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);

    // A second, independent run with the same seed. Any nondeterminism in ability resolution would
    // show up as differing lines, dump or turn.
    const game_with_copies::outcome again = play_with_scoring(23);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

// Every use in a search step, both ways, undone exactly; once warm, the
// steps allocate nothing.
TEST(ScoringSearchStep, AWarmStepThroughEachUseAllocatesNothing) {
    // Silver gets the three scoring users and Venom Warden in C3, Viper in B3, Thornwarren in B4,
    // and two pieces with no zone given. Gold gets Oskel Lord Mire in C2 and its own Stakes Bearer
    // in D2.
    fixture_piece_game f(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces",
                         "Stakes Bearer % ZONE_C3\nFluctuating Idol % ZONE_C3\nTribute Banner % ZONE_C3\n"
                         "Venom Warden % ZONE_C3\nViper % ZONE_B3\nThornwarren % ZONE_B4\nMurrow Digger\n"
                         "Murrow Sapper\n",
                         "Oskel Lord Mire % ZONE_C2\nStakes Bearer % ZONE_D2\n");
    // When the fixture fails to load, message carries the reason, and nothing below may run.
    ASSERT_TRUE(f.ready) << f.message;
    game_state& g = *f.game;
    player* silver = g.silver_player;
    // The setup moves the game into silver's spawn phase with 10 spawn points in its pool. It also
    // sets the first and second player, before the search begins.
    g.phases->current = g.phases->index_of_phase_id(PHASE_ID_SPAWN_P1);
    silver->spawn_pool->add_points(&g, 10, false);
    g.journal_set_player(&g.first_player, silver);
    g.journal_set_player(&g.second_player, g.gold_player);
    g.add_spawn_zone(silver, f.at("B4"));
    // Gathers every activated ability of the three pieces. An ability added to their files is then
    // stepped through without changing the test.
    std::vector<activated_ability*> uses;
    for (const char* name : {"Stakes Bearer", "Fluctuating Idol", "Venom Warden"}) {
        for (activated_ability* a : f.find(name)->activated_abilities) uses.push_back(a);
    }
    // Each use acts for silver, including those whose piece belongs to no fixed side in the
    // listing.
    for (activated_ability* a : uses) a->player = silver;
    thornwarren_ability* warren = static_cast<thornwarren_ability*>(f.find("Thornwarren")->activated_abilities[0]);
    warren->player = silver;
    // The baseline dump is taken only after searching begins and the action groups get room. The
    // final comparison then covers exactly what the steps changed.
    begin_searching(g, *silver);
    give_action_groups_room(g);
    const std::string before = dump_state(g);

    // One step plays each collected use, the Thornwarren activation and the destruction. Each is
    // played and undone both ways.
    auto step = [&] {
        for (activated_ability* a : uses) {
            search_step_both_ways(g, [&](game_state& game) { return activate_unpaid(game, silver, a); });
        }
        search_step_both_ways(g, [&](game_state& game) {
            // The action comes from the game's pool rather than a fresh allocation, which is what
            // a warm step needs to allocate nothing.
            action_activate_x_cost_ability* activation = game.take_pooled<action_activate_x_cost_ability>();
            activation->init(silver, warren, 0, 2, 0, 0, nullptr);
            return game.execute_action(activation);
        });
        // Destroying the Oskel Lord and scoring through the bonus hooks.
        search_step_both_ways(g, [&](game_state& game) {
            action_destroy* destruction = game.take_pooled<action_destroy>();
            destruction->init(silver, f.find("Oskel Lord Mire"), silver);
            return game.execute_action(destruction);
        });
    };
    // Expects that, once warm, repeated steps perform no allocations at all.
    EXPECT_EQ(0, warm_allocations_of(30, 5, step));
    // After all steps, the state must equal the baseline, showing that every undo was exact.
    EXPECT_EQ(before, dump_state(g));
    silver->is_searching = false;
}

}  // namespace
