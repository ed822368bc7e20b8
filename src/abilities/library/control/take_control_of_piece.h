#pragma once

#include "conditions/condition.h"

class ability;
class action;
class game_state;

// "Take control of a matching piece": the rule shared by an activated and a
// triggered form. In one step the ability's player is offered one change of
// control per piece of the game (in the game's piece order, whatever its
// zone) that meets the piece conditions, that is not a unique piece whose
// name the owner's controller already has on the board, and that may enter
// the owner's cell for that controller (the stacking test is made there,
// wherever the piece stands); an optional ability adds a pass beside them.
// The change is filed until expire_id, or kept for good when expire_id is
// EVENT_ID_INDEFINITE.
//
// The forms hand their own ability to the operations here. The conditions
// are referred to, not owned.
class take_control_of_piece {
public:
    // The owner changes too, not only the controller.
    bool change_owner;
    // All must accept a piece for it to be offered.
    condition_list piece_conditions;
    // A pass is offered beside the changes.
    bool is_may_ability;
    // The event the change ends at; EVENT_ID_INDEFINITE for never.
    int expire_id;

    take_control_of_piece(const condition_list& piece_conditions, bool is_may_ability, bool change_owner,
                          int expire_id);

    // The one step: offers the alternatives; always false.
    bool resolve(game_state* game, ability* self);
    // After the pick: untargeted after a pass; otherwise files the executed
    // change until expire_id, makes the taken piece the context piece and
    // reports it.
    void on_sub_action_done(game_state* game, action* child, ability* self);
};
