#pragma once

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class zone;

// While in force, no damage may be assigned to a piece standing in one cell.
// The hook follows the cell: a piece that moves in is protected, one that
// leaves is not. It answers for locations too, though the default already
// refuses damage to a piece that is not a creature. It sits in the restrict
// layer of the can-assign-damage list, so no earlier layer lifts it.
class effect_no_assigning_damage_in_cell : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_NO_ASSIGNING_DAMAGE_IN_CELL;

    // Bound once to hook; the restrict layer of the can-assign-damage list
    // holds its address while the effect is in force.
    bool_piece_int_hook hook_function;
    zone* cell;  // borrowed

    // "Damage cannot be assigned this in this cell".
    effect_no_assigning_damage_in_cell();

    void init(::player* controller, ability* source_, zone* cell_);

    // Registers the hook, on behalf of this effect (journaled). Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook (journaled).
    void expire(game_state* game, int event_id) override;

    // Answers false for a piece standing in the cell now; passes otherwise.
    // The damage flags are not consulted.
    bool hook(bool* answer, game_state* game, piece* subject, int damage_source_flags);
};
