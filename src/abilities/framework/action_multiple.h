#pragma once

#include <vector>

#include "conditions/condition.h"

class ability;
class action;
class calculation;
class game_state;
class piece;

// "Sacrifice (banish, disrupt, destroy, remove from the game) N matching
// pieces": the rule shared by an activated and a triggered form. The acting
// player performs the piece action on a matching piece of its choice, one
// at a time, until the calculated number is done or no candidate is left
// (-1 means no limit; 0 or below -1 is never reached). A "may" ability may
// be declined before the first action only; declining ends the use. The
// candidates are found anew before each action, so a piece acted on is
// offered again while it still matches. While several actions are asked
// for, damage dealt outside a combat is handled between them.
//
// Steps of the ability: 1 offers the candidates (and the decline before the
// first action) or reports once none is left; 2 (the number reached) reports
// with the pieces acted on; 3 (declined) does nothing. Every report carries
// ability_category_type. The forms hand their own ability to the operations
// here. The conditions and the calculation are referred to, not owned.
class action_multiple {
public:
    // A piece_action_kind value.
    int action_type;
    // How many piece actions the running use performs; -1 for no limit.
    // Set by reset (journaled).
    int num_to_action;
    // Piece actions done in the running use (journaled).
    int num_actioned;
    // Gives num_to_action; none counts as 0.
    calculation* num_to_action_calculation;
    // All must accept a piece for it to be offered.
    condition_list action_piece_conditions;
    // The id the ability reports under.
    int ability_category_type;
    bool is_may_ability;
    // The pieces acted on in the running use, in order (journaled).
    std::vector<piece*> actioned_pieces;

    action_multiple(int action_type, const condition_list& action_piece_conditions,
                    calculation* num_to_action_calculation, int ability_category_type, bool is_may_ability);

    // One step of the ability; true while it is to be executed again.
    bool resolve(game_state* game, ability* self);
    // Reads the finished piece action or the decline.
    void on_sub_action_done(game_state* game, action* child, bool child_more, ability* self);
    // Step 1, nothing done yet, and the number to do evaluated.
    void reset(game_state* game, ability* self);
};
