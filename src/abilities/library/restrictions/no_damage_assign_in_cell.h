#pragma once

#include "conditions/condition.h"

class ability;
class action;
class game_state;

// "No damage assignment in a cell": the rule shared by an activated and a
// triggered form. In one step the ability's player is offered each cell that
// the cell conditions accept (there is no pass); after the pick no damage can
// be assigned to a piece standing in that cell until expire_id is raised.
// The builders refuse an expire_id that has no expiry list.
//
// The forms hand their own ability to the operations here. The conditions
// are referred to, not owned.
class no_damage_assign_in_cell {
public:
    // Zone conditions, all of which a cell must pass to be offered.
    condition_list cell_conditions;
    // The event at which the protection ends.
    int expire_id;

    no_damage_assign_in_cell(const condition_list& cell_conditions, int expire_id);

    // The one step: offers the accepted cells; always false. No cell, no
    // offer and no report.
    bool resolve(game_state* game, ability* self);
    // After the pick: protects the chosen cell until the expire event and
    // reports the resolution, untargeted, under the ability's own type id.
    void on_sub_action_done(game_state* game, action* child, ability* self);
};
