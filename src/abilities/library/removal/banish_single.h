#pragma once

#include "conditions/condition.h"

class ability;
class action;
class game_state;

// "Banish a matching piece": the rule shared by an activated and a triggered
// form. In one step the ability's player is offered one banishment per
// piece of the game (in the game's piece order, whatever its zone) that
// meets the piece conditions, labelled by the ability's desc, and, for an
// optional ability, a pass beside them. The banished piece goes back to its
// owner's reserves. Nothing matching: nothing is offered, not even a pass.
//
// The forms hand their own ability to the operations here. The conditions
// are referred to, not owned.
class banish_single {
public:
    // All must accept a piece for it to be offered.
    condition_list piece_conditions;
    // An ABILITY_TYPE_* value from the piece file (0 for an unknown name);
    // kept for copies, read by no rule here.
    int ability_category_type;
    // The chooser may decline: a pass is offered.
    bool is_may_ability;

    banish_single(const condition_list& piece_conditions, int ability_category_type, bool is_may_ability);

    // The one step: offers the alternatives; always false.
    bool resolve(game_state* game, ability* self);
    // Reports the pick: untargeted after a pass, else the banished piece.
    void report_choice(game_state* game, ability* self, action* chosen, bool chosen_more);
};
