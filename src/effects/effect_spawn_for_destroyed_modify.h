#pragma once

#include <string>

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;

// While in force, the spawn points that one piece yields when it is
// destroyed are raised (or lowered) by an amount; the total is not clipped.
// It follows the piece object, also across a new stay in play.
class effect_spawn_for_destroyed_modify : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_SPAWN_FOR_DESTROYED_MODIFY;

    // Bound once to hook; the replace layer of the spawn-for-destroyed list
    // holds its address while the effect is in force.
    int_piece_hook hook_function;
    ::piece* piece;  // borrowed
    int amount;

    // "Modify spawn generated when destroyed".
    effect_spawn_for_destroyed_modify();

    void init(::player* controller, ability* source_, ::piece* piece_, int amount_);

    // "Modify spawn generated when destroyed for <piece>", or the
    // description alone without a piece; the source's text is not put in
    // front.
    std::string to_string() const override;
    // Registers the hook, on behalf of this effect (journaled). Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook (journaled).
    void expire(game_state* game, int event_id) override;

    // Adds the amount for the piece; passes for every other.
    bool hook(int* value, game_state* game, ::piece* subject);
};
