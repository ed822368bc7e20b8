#pragma once

#include <string>

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/hooks/hook_types.h"

class ability;
class zone;

// Forbids one player to strike in one cell: a hook in layer 0 of the strike
// permission list answers no for that cell and player and leaves every other
// cell and player to the other rules. Several such effects hold side by
// side; ending one leaves the others in force.
//
// The effect keeps no source: its description quotes the source's text
// instead ("Cannot strike in this cell this phase : " and the text).
class effect_cant_strike_in_cell : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_CANT_STRIKE_IN_CELL;

    // Bound once to hook; layer 0 of the list holds its address while the
    // effect is in force.
    bool_zone_player_hook hook_function;
    // The cell and the player barred from striking there; borrowed.
    ::zone* cell;
    ::player* barred_player;

    effect_cant_strike_in_cell();

    void init(::player* controller, ability* source_, ::zone* cell_, ::player* barred_player_);

    // Registers the hook, on behalf of this effect. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook.
    void expire(game_state* game, int event_id) override;

    // Answers false (no strike) for the cell and the barred player; gives no
    // answer otherwise.
    bool hook(bool* answer, game_state* game, ::zone* asked_cell, ::player* striker);

private:
    source_text_cache source_text;
};
