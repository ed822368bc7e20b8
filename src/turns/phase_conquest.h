#pragma once

#include "turns/phase.h"

class player;

// The last phase of every turn: counts each side's conquest points, gives
// the turn's winner its victory points and offers only the end of the phase,
// whose exit ends the turn. The phase keeps no state: each build scores
// afresh from the board, through the journal.
class phase_conquest : public phase {
public:
    // Build: scores the turn and offers the end of the phase to the side
    // ahead on victory points (Silver when equal). Exit: ends the turn.
    action_group* handle(game_state* game, phase_step step) override;
    // The player's bonus conquest plus what its pieces claim: each of its
    // scoring cells that holds one of its claiming pieces counts once, and
    // every claiming piece adds its claim bonus.
    int conquest_points(game_state* game, player* p);
};
