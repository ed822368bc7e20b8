#include "actions/action_handle_damage_outside_of_combat.h"

action_handle_damage_outside_of_combat::action_handle_damage_outside_of_combat() { type_id = class_type_id; }

void action_handle_damage_outside_of_combat::init(::player* acting) {
    player = acting;
    state = 1;
    parent = nullptr;
    deathblow_cells.clear();
    opponent_deathblow_cells.clear();
    handled_pieces.clear();
}

std::string action_handle_damage_outside_of_combat::to_string() const {
    switch (state) {
    case 1:
        return "Outside of combat: Marking as disrupted or destroyed";
    case 2:
        return "Outside of combat: Doing deathblows";
    case 3:
        return "Outside of combat: Handling disrupted and destroyed pieces";
    default:
        return "Invalid state";
    }
}
