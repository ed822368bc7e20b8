#pragma once

#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// The rule of the location Hollow Gate Arch: during combat, the damage that
// a local or adjacent ally deals or adds with a blade ability is multiplied
// by the multiplier of the piece file. An ally here is a creature other
// than the Arch, controlled by the Arch's controller, standing in the
// Arch's cell or in one orthogonally beside it.
//
// While the Arch is in play it keeps two answers in the modify layers: of
// the assigned-damage list (damage given to a piece) and of the
// combat-damage-bonus list (damage an ability adds to the running combat).
// Regular and deathblow attack damage is never multiplied. The damage of a
// special attack counts as its first attacking piece's; an attack without
// attacking pieces has no piece to be an ally and is left alone. Several
// Arches each multiply in turn. A product beyond the int range is held at
// its bound.
class hollow_gate_arch_ability : public static_ability {
public:
    // The answers as registered; filled by bind.
    int_assigned_damage_hook assigned_damage_hook;
    int_int_int_ability_hook combat_bonus_hook;
    int multiplier;

    hollow_gate_arch_ability(piece* owner, int multiplier);
    ~hollow_gate_arch_ability() override;

    // Builds both answers; registers nothing.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Registers the assigned-damage answer, then the bonus answer
    // (journaled, each its own record).
    void apply(game_state* game) override;
    // Removes them again, in the same order.
    void unapply(game_state* game) override;

    // Multiplies blade damage given to a piece in combat by an ally's
    // ability or by an attack whose first attacker is an ally.
    bool multiply_assigned_damage(int* amount, game_state* game, piece* target, int base_amount, int flags,
                                  void* source);
    // Multiplies blade damage an ally's ability adds to the combat.
    bool multiply_combat_bonus(int* amount, game_state* game, int base_amount, int flags, ability* source);

private:
    // The source piece stands in or next to the Arch's cell and is another
    // creature of the Arch's controller.
    bool is_local_or_adjacent_ally(game_state* game, piece* source) const;
    // *amount times the multiplier, held within the int range.
    void multiply(int* amount) const;
};
