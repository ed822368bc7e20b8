#pragma once

#include "turns/phase.h"

class action;

// The first phase of every turn: both players roll the initiative die until
// the first player of the turn is decided. The phase keeps no state: each
// build reads it from the two initiative values, the turn number, the victory
// points and the values of the previous turn.
class phase_initiative : public phase {
public:
    // Build: one action at a time (Silver's roll, Gold's roll, a reroll, or,
    // once decided, the end of the phase for the first player). Enter: starts
    // the turn. Exit: keeps both initiative values for the next turn.
    action_group* handle(game_state* game, phase_step step) override;
    // With both values known: a reroll when the rules call for one;
    // otherwise records the decision (first and second player, initiative
    // player and loser) through the journal and answers null.
    action* build_roll_actions(game_state* game, int silver_value, int gold_value);
    // Whether the rolls decide the turn's first player, so that the phase
    // may end: both players have rolled; in the first turn neither value is
    // 1 and they differ; later, the values differ or, on equal values, the
    // victory points do.
    bool initiative_decided(game_state* game);
    // Whether a 1 may stand this turn: not in the first turn, nor, with the
    // tournament rule, in a turn after a turn in which a 1 stood. A 1 that
    // may not stand is rolled again.
    static bool one_may_stand(const game_state* game);
};
