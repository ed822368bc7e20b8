#pragma once

#include <vector>

#include "conditions/condition.h"
#include "effects/effect.h"

class ability;
class piece;

// Deals a fixed amount of damage to each piece of a target list, one target
// at a time, in the order a player picks. Each pass offers one assign-damage
// alternative per target that still meets the piece conditions and may take
// damage from the source; the chosen target is dealt the amount and leaves
// the list (journaled). The effect stays pending while more than one target
// was left when a pass was offered, so every target that stays eligible is
// dealt the amount once. A target that is not eligible in a pass stays in
// the list and may be offered in a later one.
class effect_assign_damage_to_targets : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_ASSIGN_DAMAGE_TO_TARGETS;

    // The pieces still to be dealt damage, in the order given.
    std::vector<piece*> targets;
    // What a target must meet when it is offered; the conditions stay the
    // creator's.
    condition_list piece_conditions;
    int amount;

    effect_assign_damage_to_targets();

    // "Assign damage to targets". The lists are copied into the storage the
    // object already has.
    void init(::player* controller, ability* source_, const std::vector<piece*>& targets_, int amount_,
              const condition_list& piece_conditions_);

    // Offers one group of pooled assign-damage actions, one per eligible
    // target in list order, each with this effect as its parent; nothing
    // when no target is eligible. True while more than one target is left.
    bool execute(game_state* game, action_group_list& out) override;
    // The chosen assign-damage action has dealt its damage: its piece leaves
    // the targets (journaled).
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;

private:
    // The alternatives of the current pass, rebuilt in place.
    std::vector<action*> offered;
};
