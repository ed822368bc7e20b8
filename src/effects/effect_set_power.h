#pragma once

#include <string>

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;

// While in force, one piece's power is a fixed value instead of its printed
// power; the power bonuses and penalties of the modify layer still apply on
// top, and a negative result counts as 0. The hook sits in the replace layer
// of the power list: of two such effects on one piece the one registered
// later decides, and when it ends the earlier one's value applies again. It
// follows the piece object, also across a new stay in play and off the
// board.
class effect_set_power : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_SET_POWER;

    // Bound once to hook; the replace layer of the power list holds its
    // address while the effect is in force.
    int_piece_hook hook_function;
    ::piece* piece;  // borrowed
    int power;

    // "Set power".
    effect_set_power();

    void init(::player* controller, ability* source_, ::piece* piece_, int power_);

    // "Set power for <piece>", or the description alone without a piece;
    // the source's text is not put in front.
    std::string to_string() const override;
    // Registers the hook, on behalf of this effect (journaled). Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook (journaled).
    void expire(game_state* game, int event_id) override;

    // Writes the power for the piece; passes for every other.
    bool hook(int* value, game_state* game, ::piece* subject);
};
