#pragma once

#include "effects/effect.h"

class ability;
class piece;
class zone;

// One alternative of a free spawn: executing it hands on a spawn of the
// piece into the cell that pays nothing. The spawn itself runs as every
// spawn does (its announcement, then the move into play). The effect checks
// nothing: its creators offer only spawns the rules allow.
class effect_spawn_piece_no_cost : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_SPAWN_PIECE_NO_COST;

    ::piece* piece;  // borrowed
    zone* cell;      // borrowed

    effect_spawn_piece_no_cost();

    // The description is "Spawn <piece> to [<cell>] for no cost".
    void init(::player* controller, ability* source_, ::piece* piece_, zone* cell_);

    // Offers the free spawn, acting for the effect's player, as a group of
    // one. Always false.
    bool execute(game_state* game, action_group_list& out) override;
};
