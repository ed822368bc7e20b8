#pragma once

#include <string>

#include "effects/effect.h"

class ability;
class piece;

// A marker filed while an ability's promise lasts: the piece whose
// destruction is to yield bonus spawn points, the player meant to get them
// and how many. It changes nothing when it is executed or when it ends, and
// no rule reads it.
class effect_bonus_spawn_if_destroyed : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_BONUS_SPAWN_IF_DESTROYED;

    ::player* receiving_player;  // borrowed
    ::piece* piece;              // borrowed
    int amount;

    // "Bonus spawn generated when destroyed".
    effect_bonus_spawn_if_destroyed();

    // Sets the fields; the description stays.
    void init(::player* controller, ability* source_, ::piece* piece_, ::player* receiving_player_, int amount_);

    // The description, and " for " and the piece's name when there is one.
    std::string to_string() const override;
    // Nothing. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Nothing.
    void expire(game_state* game, int event_id) override;
};
