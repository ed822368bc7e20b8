#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "foundation/enumerations.h"
#include "support/undone_ability_board.h"

class game_state;
class player;
class zone;

// The board of one family's fixture pieces inside a computer player's
// search: the fixture seats its pieces, calls begin_search, and drives its
// abilities through search steps (support/search_step.h) that must leave
// the game as it was and, once warm, allocate nothing. The tests check the
// state themselves, step by step, so no undo is left for the tear-down.
struct searched_ability_board : undone_ability_board {
    using undone_ability_board::undone_ability_board;

    // Starts play in the phase with Silver first and both sides typing;
    // then runs set_up (when given), for what the fixture needs of the
    // running game, and sets both sides searching at depth 1, every pooled
    // action group with room to spare.
    void begin_search(int phase_id = PHASE_ID_ACTION1_P1, const std::function<void()>& set_up = nullptr);

    // A strike by the side in the cell, started as a step, with the
    // declaration of the index (counted round the offers) taken; answers
    // the strike's first frame.
    static int strike_declaring(game_state& game, player* side, zone* cell, std::size_t declaration);

    // Plays step four times, the state dump equal to the one before after
    // each, at least min_played actions in all; then (in the sanitizer
    // build, where allocations are counted) warms up with warm_rounds steps
    // and expects measured_rounds more to allocate nothing and leave the
    // state as it was. A step answers the number of actions it played.
    void expect_undone_and_warm_steps_allocate_nothing(const std::function<int()>& step, int min_played,
                                                       int warm_rounds, int measured_rounds);
};
