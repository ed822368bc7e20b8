#pragma once

#include <vector>

#include "turns/phase.h"

class action;
class player;

// The four action phases of a turn, two for each player: one object serves
// them all. The acting player first declares whether the phase is for
// shifting or for striking; then it shifts pieces one cell each (every
// piece at most once in the phase) or strikes in cells (every cell at most
// once in the phase), and may end the phase at any point after the
// declaration. Entering one resets the turn's first and second player to
// the initiative winner and loser.
class phase_action : public phase {
public:
    // The actions of the current build step; reused from build to build.
    std::vector<action*> actions;

    phase_action();
    // Build: the acting player's actions of the moment, never none. Enter:
    // first player := initiative winner, second player := initiative loser,
    // through the journal.
    action_group* handle(game_state* game, phase_step step) override;

    // Some piece of the player on the board may shift now (destinations and
    // earlier shifts are not looked at).
    bool can_any_piece_shift(game_state* game, player* p);
    // The player may strike in some board cell.
    bool can_strike_anywhere(game_state* game, player* p);

private:
    // The declarations of mode 0: at most two.
    std::vector<action*> declarations;
};
