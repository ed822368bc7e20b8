/*
 * Builds the option of choosing one zone: init sets chooser, zone and label with no parent, and
 * executing leaves the game state untouched.
 */
#include "actions/action_choose_zone.h"

#include "game/zone.h"

action_choose_zone::action_choose_zone() : zone(nullptr) { type_id = class_type_id; }

void action_choose_zone::init(::player* chooser, ::zone* chosen, const std::string& label) {
    player = chooser;
    parent = nullptr;
    zone = chosen;
    text = label;
}

bool action_choose_zone::equals(const action& other) const {
    const action_choose_zone* that = dynamic_cast<const action_choose_zone*>(&other);
    if (that == nullptr) return action::equals(other);
    // Matched by zone id, so two options naming the same zone compare equal whatever their labels.
    if (zone->id != that->zone->id) return false;
    return action::equals(other);
}

std::string action_choose_zone::to_string() const { return text + ": Choose [" + zone->name + "]"; }

bool action_choose_zone::execute(game_state*, action_group_list&) { return false; }
