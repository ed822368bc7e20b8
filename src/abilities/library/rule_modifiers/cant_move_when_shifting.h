#pragma once

#include "conditions/condition.h"

class ability;
class action;
class game_state;

// "Lock a cell against moving when shifting": the rule shared by an
// activated and a triggered form. In one step the ability's player is
// offered each cell that the cell conditions accept (there is no pass);
// after the pick, creatures standing in that cell may not move when they
// shift until expire_id is raised. The loader refuses an expire_id that has
// no expiry list.
//
// The forms hand their own ability to the operations here. The conditions
// are referred to, not owned.
class cant_move_when_shifting {
public:
    // Zone conditions, all of which a cell must pass to be offered.
    condition_list cell_conditions;
    // The event at which the lock ends.
    int expire_id;

    cant_move_when_shifting(const condition_list& cell_conditions, int expire_id);

    // The one step: offers the accepted cells; always false.
    bool resolve(game_state* game, ability* self);
    // After the pick: locks the chosen cell until the expire event, reports
    // the cell (outside a search) and the resolution.
    void on_sub_action_done(game_state* game, action* child, ability* self, int expire_event_id);
};
