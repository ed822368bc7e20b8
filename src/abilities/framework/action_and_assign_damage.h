#pragma once

#include <vector>

#include "conditions/condition.h"

class ability;
class action;
class calculation;
class game_state;
class piece;
class zone;

// "Sacrifice (banish, disrupt, destroy, remove from the game) a matching
// piece; if you do, deal damage to each enemy creature in this piece's
// cell": the rule shared by an activated and a triggered form. While the
// ability's piece stands in a cell, its acting player performs the piece
// action on a piece of its choice (no pass); when the action took place,
// each enemy creature in that cell (saved when the use began) that may take
// damage from the ability is assigned the calculated damage once, in the
// order the acting player chooses, the amount evaluated anew before each
// choice. The report carries ability_category_type and the damaged pieces.
//
// Steps of the ability: 1 offers the piece actions; the finished piece
// action sets 2 when it took place, 3 when it did not; 2 offers the damage
// assignments, one execution per assignment, and reports once none is left;
// 3 does nothing. The forms hand their own ability to the operations here.
// The conditions and the calculation are referred to, not owned.
class action_and_assign_damage {
public:
    // The pieces assigned damage in the running use (journaled).
    std::vector<piece*> damaged_pieces;
    // All must accept a piece for it to be offered for the piece action.
    condition_list piece_conditions;
    // The cell of the ability's piece when the use began (journaled); null
    // until the first use.
    ::zone* damage_zone;
    // The damage each creature is assigned; none counts as 0.
    calculation* damage_calculation;
    // The id the ability reports under.
    int ability_category_type;
    // A piece_action_kind value.
    int action_type;

    action_and_assign_damage(const condition_list& piece_conditions, calculation* damage_calculation,
                             int ability_category_type, int action_type);

    // One step of the ability; true while it is to be executed again.
    bool resolve(game_state* game, ability* self);
    // Reads the finished piece action or damage assignment.
    void on_sub_action_done(game_state* game, action* child, bool child_more, ability* self);
    // Step 1 and no damaged piece, as every use begins.
    void reset(game_state* game, ability* self);
};
