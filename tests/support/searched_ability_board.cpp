/*
 * Drives a fixture board inside a computer player's search and checks that its steps undo cleanly
 * and, once warm, allocate nothing. begin_search must come first: it sets up the turn and the
 * fixture's state, then commits the position, sizes the depth pools and pre-grows the action
 * groups.
 */
#include "support/searched_ability_board.h"

#include <gtest/gtest.h>

#include "actions/action_strike.h"
#include "game/game_state.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"

void searched_ability_board::begin_search(int phase_id, const std::function<void()>& set_up) {
    start_play();
    set_turn(t.silver, t.gold, phase_id);
    t.silver.is_human = true;
    t.gold.is_human = true;
    if (set_up) set_up();
    begin_searching(g, t.silver);
    t.gold.is_searching = true;
    give_action_groups_room(g);
}

int searched_ability_board::strike_declaring(game_state& game, player* side, zone* cell, std::size_t declaration) {
    action_strike* s = game.take_pooled<action_strike>();
    s->init(side, side, cell);
    const int first = game.execute_action(s);
    game.build_legal_actions();
    // The index wraps round the offers, so any declaration picks one: with three offers, 4 takes
    // the second; with no offers the strike stands alone.
    if (!game.legal_actions.empty()) game.execute_action(game.legal_actions[declaration % game.legal_actions.size()]);
    return first;
}

void searched_ability_board::expect_undone_and_warm_steps_allocate_nothing(const std::function<int()>& step,
                                                                           int min_played, int warm_rounds,
                                                                           int measured_rounds) {
    const std::string start = dump_state(g);
    int played = 0;
    // The first four steps check undo every time, whatever the build; only the allocation part
    // below is skipped where counting is unavailable.
    for (int i = 0; i < 4; ++i) {
        played += step();
        EXPECT_EQ(start, dump_state(g)) << "step " << i;
    }
    EXPECT_GE(played, min_played);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < warm_rounds; ++i) step();
    long allocated = 0;
    for (int i = 0; i < measured_rounds; ++i) {
        start_counting_allocations();
        step();
        allocated += stop_counting_allocations();
    }
    EXPECT_EQ(0, allocated);
    EXPECT_EQ(start, dump_state(g));
}
