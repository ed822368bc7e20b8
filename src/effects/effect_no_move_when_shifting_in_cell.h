#pragma once

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class zone;

// While in force, the creatures standing in one cell may not move when
// their player shifts. The hook follows the cell, not the pieces: a creature
// that enters the cell later is covered, one that has left is not, and a
// location gets no answer. It sits in the restrict layer of the can-shift
// list, so it turns any answer to false.
class effect_no_move_when_shifting_in_cell : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_NO_MOVE_WHEN_SHIFTING_IN_CELL;

    // Bound once to hook; the restrict layer of the can-shift list holds its
    // address while the effect is in force.
    bool_player_piece_hook hook_function;
    zone* cell;  // borrowed

    // "Creatures in this cell cannot move when they shift".
    effect_no_move_when_shifting_in_cell();

    void init(::player* controller, ability* source_, zone* cell_);

    // Registers the hook, on behalf of this effect (journaled). Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook (journaled).
    void expire(game_state* game, int event_id) override;

    // Answers false for a creature standing in the cell now; passes for
    // every other piece. The acting player is not consulted.
    bool hook(bool* answer, game_state* game, ::player* acting, piece* subject);
};
