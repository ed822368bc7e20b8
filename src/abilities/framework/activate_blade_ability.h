#pragma once

#include <vector>

#include "conditions/condition.h"

class ability;
class activated_ability;
class game_state;
class piece;

// What the two forms of "activate a piece's blade ability" share: the pieces
// whose blade abilities may be activated, whether a decline is offered,
// whether the activation pays the blade, and whether combat-only blade
// abilities are left out. The activated and the triggered form each derive
// from their ability base first and from this second, and hand themselves
// to offer_blade_activations as the ability that offers.
class activate_blade_ability {
public:
    // Every one must accept a piece before its blade abilities are offered.
    // The ability keeps the pointers, never the conditions.
    condition_list piece_conditions;
    // A decline is offered beside the activations.
    bool is_may_ability;
    // The activations pay the blade ability's cost from the running attack.
    bool pay_cost;
    // Blade abilities usable only in combat are not offered.
    bool dont_allow_combat_abilities;

    activate_blade_ability(const condition_list& piece_conditions, bool pay_cost, bool is_may_ability,
                           bool dont_allow_combat_abilities);

    // The one resolve step of both forms: into the offering ability's
    // pending_actions, one activation per usable single-blade ability of
    // every matching piece, in the order of the game's pieces and of each
    // piece's abilities, then a decline when optional and something was
    // offered. The alternatives have no parent: the offering ability is done
    // and hears nothing of them. Answers false.
    bool offer_blade_activations(game_state* game, ability* offering);

    // Whether a matching piece has a usable non-combat single-blade ability
    // whose situation conditions hold.
    bool has_non_combat_blade_target(game_state* game, ability* asking);

private:
    // Calls visit with each matching piece and each of its current blade
    // abilities, in order, until visit answers false.
    template <typename Visit>
    void visit_blade_abilities(game_state* game, ability* asking, Visit visit);

    // Scratch list of a piece's blade abilities, and whether a walk uses it.
    std::vector<activated_ability*> blade_abilities;
    bool walking;
};
