#pragma once

#include "effects/effect.h"

class ability;

// Adds damage to the attack of the running combat, after the combat-damage
// bonus rules have had their say (a location may, for instance, double
// damage that comes from blades). A negative amount lowers the damage left,
// without a floor. The ability that uses it makes it once and sets amount
// (and the flags) before each use.
class effect_add_to_combat_damage : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_ADD_TO_COMBAT_DAMAGE;

    // The damage before the bonus rules.
    int amount;
    // The DAMAGE_TYPE_* bits of where the damage comes from.
    int damage_source_flags;

    // "Deal <signed amount> damage this combat".
    effect_add_to_combat_damage(::player* controller, ability* source_, int amount_, int damage_source_flags_);

    // Rebuilds the description for the current amount; the digits come from
    // the game's pooled buffers.
    void update_description(game_state* game);

    // Passes amount through the combat-damage bonus rules and adds the
    // result to the running attack's damage left (journaled). Without a
    // running combat it does nothing. Always false.
    bool execute(game_state* game, action_group_list& out) override;
};
