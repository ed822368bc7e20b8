#pragma once

#include <vector>

#include "turns/phase.h"

class action;

// The four action phases of a turn, two for each player: one object serves
// them all. Entering one resets the turn's first and second player to the
// initiative winner and loser.
class phase_action : public phase {
public:
    // The actions of the current build step; reused from build to build.
    std::vector<action*> actions;

    phase_action();
    // Build: the acting player's actions; for now only the end of the
    // phase. Enter: first player := initiative winner, second player :=
    // initiative loser, through the journal.
    action_group* handle(game_state* game, phase_step step) override;
};
