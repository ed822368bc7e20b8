#pragma once

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class piece;

// Makes one piece worth extra conquest points each time it claims a cell
// while the effect is in force: a hook in layer 1 of the claim-bonus list
// adds the amount whenever the claimer is the piece. The bonus goes to
// whoever controls the piece when conquest is counted, in any cell it
// claims, and counts for each claiming piece even where the cell's own
// value counts once.
class effect_gain_conquest_if_claimed : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_GAIN_CONQUEST_IF_CLAIMED;

    // Bound once to hook; layer 1 of the claim-bonus list holds its address
    // while the effect is in force.
    int_zone_piece_hook hook_function;
    // Conquest points added for each claim by the piece; a negative amount
    // is added as it is.
    int amount;
    // The piece whose claims earn the bonus; borrowed.
    ::piece* piece;
    // The piece's controller as the creator gave it; kept, not read.
    ::player* piece_controller;

    effect_gain_conquest_if_claimed();

    void init(::player* controller, action* source_, ::piece* piece_, ::player* piece_controller_, int amount_);

    // Registers the hook, on behalf of this effect. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook.
    void expire(game_state* game, int event_id) override;

    // Adds the amount to the bonus and answers true when the claimer is the
    // piece; otherwise leaves it and answers false.
    bool hook(int* bonus, game_state* game, zone* cell, ::piece* claimer);
};
