#pragma once

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;

// While in force, every other creature of the controller of one piece that
// stands in that piece's zone or in a cell orthogonally adjacent to it has
// its power changed by an amount (through the modify layer of the power
// list, so a negative result counts as 0). The piece's current zone and
// controller are read at each question; the piece itself, enemies and
// locations gain nothing, nor do creatures in diagonal cells.
class effect_local_adjacent_allies_power_modify : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_LOCAL_ADJACENT_ALLIES_POWER_MODIFY;

    // Bound once to hook; the modify layer of the power list holds its
    // address while the effect is in force.
    int_piece_hook hook_function;
    ::piece* piece;  // borrowed
    int amount;

    // "Modify local and adjacent allies' power".
    effect_local_adjacent_allies_power_modify();

    void init(::player* controller, ability* source_, ::piece* piece_, int amount_);

    // Registers the hook, on behalf of this effect (journaled). Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook (journaled).
    void expire(game_state* game, int event_id) override;

    // Adds the amount for an ally of the piece in its zone or an adjacent
    // cell; passes for every other piece.
    bool hook(int* value, game_state* game, ::piece* subject);
};
