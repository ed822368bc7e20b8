#pragma once

#include <vector>

#include "conditions/condition.h"

class ability;
class action;
class calculation;
class game_state;

// What the activated and triggered forms of "a chosen matching piece gains
// an amount on some of its attributes until an event" share: the data and
// the two halves of the rule. The resolve half offers one attribute change
// per matching piece of the game (in the game's piece order, whatever its
// zone), all with the amount the calculation gives at that moment; the
// other half files the chosen change so that it ends at the expiry event.
//
// The conditions and the calculation are referred to, not owned.
class gain_attribute_modify {
public:
    // A piece is a candidate when every condition accepts it.
    condition_list piece_conditions;
    // PIECE_ATTRIBUTE_* values; spawn cost is accepted and changes nothing.
    std::vector<int> attribute_types;
    // The amount (may be negative); a missing one counts as 0.
    ::calculation* calculation;
    // The EVENT_ID_* value at which the change ends.
    int expire_id;

    gain_attribute_modify(const condition_list& piece_conditions, const std::vector<int>& attribute_types,
                          ::calculation* calculation, int expire_id);

    // Evaluates the amount once, then offers one change per candidate as
    // the self ability's alternatives. With no candidate (or an expiry
    // event without an expiry list, which would leave the change in force
    // for good) nothing is offered and the resolution is reported at once,
    // without a target. Always false: there is no further step.
    bool offer_changes(game_state* game, ability* self);
    // Files the chosen change (already in force) to end at the expiry
    // event.
    void file_chosen_change(game_state* game, action* chosen);
};
