#pragma once

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;
class zone;

// Lets one player disrupt one piece into occupied cells: a hook in the list
// of disruption destinations appends, for that player and piece, every cell
// of the board that holds a piece, in board order (a1, b1, ... e5), leaving
// out cells already listed and, unless allow_own_cell, the piece's own
// cell. The cells are not tested against the entry rules. Without
// occupied_only the hook sits in layer 1 and adds to the usual
// destinations; with it, in layer 2, where it first empties the list, so
// that only occupied cells remain (possibly none).
class effect_disrupt_to_occupied_cells : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_DISRUPT_TO_OCCUPIED_CELLS;

    // Bound once to hook; layer 1 or 2 of the list holds its address while
    // the effect is in force.
    zone_list_player_piece_hook hook_function;
    bool allow_own_cell;
    bool occupied_only;
    ::piece* target;    // borrowed
    ::player* attacker; // borrowed: the player who disrupts

    effect_disrupt_to_occupied_cells();

    // The description becomes "Name (a) can be disrupted to occupied cells
    // this combat by PLAYER".
    void init(::player* controller, ability* source_, ::player* attacker_, ::piece* target_, bool allow_own_cell_,
              bool occupied_only_);

    // Registers the hook in its layer, on behalf of this effect. Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook.
    void expire(game_state* game, int event_id) override;

    // For the target and the attacker, changes the list as described above
    // and answers whether it appended a cell; otherwise answers false.
    bool hook(zone_list& cells, game_state* game, ::player* disrupter, ::piece* disrupted);

private:
    int layer() const;
};
