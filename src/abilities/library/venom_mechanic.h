#pragma once

#include <string>

#include "journal/events/event_entity.h"
#include "journal/events/event_listener.h"

class ability;
class game_state;
class piece;

// The venom rule shared by the venom abilities. A piece's venom points live
// in the game state's custom counters, under the venom ability's type id and
// keyed by the piece, so that every game state keeps its own and every
// change is journaled.
//
// One listener per game state wipes venom: the first venom ability bound
// marks the game state (ability_values under the same id) and registers its
// listener for a piece leaving play, a phase's exit and the turn's end; the
// abilities bound after it see the mark and register nothing. A game
// without venom abilities has no listener and no mark.
class venom_mechanic : public event_entity {
public:
    // The counter group that holds the venom points (ABILITY_TYPE_VENOM).
    static constexpr int venom_counter_group = 12100;

    venom_mechanic();

    // Called by the bind of each venom ability: binds the listener and, in
    // a game state not yet marked, marks it and registers the listener for
    // EVENT_ID_PIECE_EXITED_PLAY, EVENT_ID_PHASE_EXIT and
    // EVENT_ID_TURN_ENDED, in that order (all journaled).
    void bind(game_state* game);

    // The listener: a piece leaving play keeps no venom; at the game's venom
    // clear event (a phase's exit or the turn's end) all venom is wiped.
    // Other ids change nothing.
    void on_event(int event_id, game_state* game, const std::string& text, void* data);

    // The piece's venom points; 0 when it has none.
    static int get_venom_points(game_state* game, piece* p);

    // Adds the amount (any int) to the target's venom points, journaled.
    // Once they reach the target's printed spawn cost it says so (outside a
    // search) and, unless a rule keeps the target from being destroyed,
    // arranges its destruction: during a combat the target is marked for
    // destruction on behalf of its controller's opponent; otherwise a
    // destroy action, acting for the source's player and credited to the
    // controller of the source's piece, is queued as a group of its own.
    static void assign_venom(game_state* game, ability* source, piece* target, int amount);

    // The listener that wipes venom; empty until the mechanic is bound.
    event_listener listener;
};
