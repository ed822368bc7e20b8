#pragma once

#include "conditions/condition.h"
#include "journal/events/event_listener.h"

class ability;
class action;
class game_state;

// The single-move gambit that the activated and the triggered form share:
// its controller may let the opponent gain a victory point; once the award
// is seen, the controller moves one piece that passes the piece conditions
// into one zone that passes the destination conditions, chosen together
// among every admissible (piece, zone) pair: pieces in the game's piece
// order, zones in the order of the game's zone list. Only the can-enter
// list and the two condition lists decide; the move is compulsory.
//
// Steps: 1 ready, 2 offer open, 3 award seen, 4 benefit due, 5 declined or
// no award seen (reported as a resolution of the ability).
class gambit_move_single {
public:
    condition_list piece_conditions;
    condition_list dest_zone_conditions;

    gambit_move_single(const condition_list& piece_conditions, const condition_list& dest_zone_conditions);

    // One step; the listener is the calling class's award listener.
    bool resolve_gambit(game_state* game, ability* self, event_listener* award_listener);
    void gambit_sub_action_done(game_state* game, action* done, ability* self);
    // Step 2 becomes 3 for an award to the opponent.
    void gambit_award(game_state* game, ability* self, void* data);
};
