/*
 * Builds the option of choosing an ordered pair of zones: init stores chooser, zones and label
 * with no parent, equality compares zone ids in order, and executing changes nothing, so the rule
 * that offered it reads the pair.
 */
#include "actions/action_choose_two_zones.h"

#include "game/zone.h"

action_choose_two_zones::action_choose_two_zones() : first_zone(nullptr), second_zone(nullptr) {
    type_id = class_type_id;
}

void action_choose_two_zones::init(::player* chooser, zone* first, zone* second, const std::string& label) {
    player = chooser;
    parent = nullptr;
    first_zone = first;
    second_zone = second;
    text = label;
}

bool action_choose_two_zones::equals(const action& other) const {
    const action_choose_two_zones* that = dynamic_cast<const action_choose_two_zones*>(&other);
    if (that == nullptr) return action::equals(other);
    // Ids rather than pointers are compared, and swapping the two zones makes a different choice.
    if (first_zone->id != that->first_zone->id || second_zone->id != that->second_zone->id) return false;
    return action::equals(other);
}

std::string action_choose_two_zones::to_string() const {
    return text + ": Choose [" + first_zone->name + " and " + second_zone->name + "]";
}

bool action_choose_two_zones::execute(game_state*, action_group_list&) { return false; }
