#pragma once

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class zone;

// While in force, the creatures of one more cell may be dealt the combat
// damage of a fight elsewhere: the damaged side's creatures in the effect's
// cell join the damage candidates. It registers its hook each time it is
// executed (executing it twice registers it twice) and removes one
// registration when it expires. An object in force is never initialised
// again: the game state keeps it out of its pool while it holds a
// registration.
class effect_assign_damage_in_cell : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_ASSIGN_DAMAGE_IN_CELL;

    // Bound once to hook; registered in the modify layer of the damage
    // targets list.
    piece_list_zone_player_hook hook_function;
    zone* cell;  // borrowed

    effect_assign_damage_in_cell();

    // "Assign damage in cell <cell>".
    void init(::player* controller, ability* source_, zone* cell_);

    // Registers the hook, on behalf of this effect (journaled). Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes one registration of the hook (journaled).
    void expire(game_state* game, int event_id) override;

    // Appends to the candidates, in the cell's order, each creature of the
    // effect's cell that the damaged player controls and the list does not
    // hold yet; the fight's own cell is not read. True when it appended one.
    bool hook(piece_list& candidates, game_state* game, zone* fight_cell, ::player* damaged);
};
