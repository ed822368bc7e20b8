#pragma once

#include "effects/effect.h"

class ability;

// Adds blades to the attack of the running combat, or takes them away when
// the number is negative; the attack never keeps fewer than 0. The ability
// that uses it makes it once and sets num_blades before each use.
class effect_add_blades_to_combat : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_ADD_BLADES_TO_COMBAT;

    int num_blades;

    // "Add <n> blades to combat", the number without a sign.
    effect_add_blades_to_combat(::player* controller, ability* source_, int num_blades_);

    // "Add <signed n> blades to combat" for the current num_blades; the
    // digits come from the game's pooled buffers.
    void update_description(game_state* game);

    // Adds num_blades to the running attack's blades left (journaled, never
    // below 0). Without a running combat it does nothing. Always false.
    bool execute(game_state* game, action_group_list& out) override;
};
