#pragma once

#include "effects/effect.h"

class ability;

// Gives a player bonus conquest points for this turn. The receiving player
// is the one the source ability acted for when the effect was made.
class effect_add_bonus_conquest_points : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_ADD_BONUS_CONQUEST_POINTS;

    int amount;
    ::player* receiving_player;  // borrowed; null when made without a source

    // "Gain additional <amount> conquest points".
    effect_add_bonus_conquest_points(::player* controller, ability* source_, int amount_);

    // The receiving player's bonus conquest grows by amount (journaled, no
    // bound); nothing without a receiving player. Always false.
    bool execute(game_state* game, action_group_list& out) override;
};
