#pragma once

#include "effects/effect.h"

class ability;

// The choice of rolling the initiative die again. It has no rule of its
// own: executing it changes nothing. Nothing creates it, so the game keeps
// no pool for it.
class effect_reroll_initiative_die : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_REROLL_INITIATIVE_DIE;

    effect_reroll_initiative_die();

    // The description is "Reroll initiative die".
    void init(::player* controller, ability* source_);

    // Changes nothing. Always false.
    bool execute(game_state* game, action_group_list& out) override;
};
