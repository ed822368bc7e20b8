/*
 * Represents choosing one integer identifier, labelled by text and shown with a detail string.
 * Executing it changes nothing.
 */
#include "actions/action_choose_identifier.h"

action_choose_identifier::action_choose_identifier() : identifier(0) { type_id = class_type_id; }

void action_choose_identifier::init(::player* chooser, int chosen, const std::string& label,
                                    const std::string& shown_detail) {
    player = chooser;
    parent = nullptr;
    identifier = chosen;
    text = label;
    detail = shown_detail;
}

bool action_choose_identifier::equals(const action& other) const {
    const action_choose_identifier* that = dynamic_cast<const action_choose_identifier*>(&other);
    if (that == nullptr) return action::equals(other);
    // Only the identifier and the base action equality decide, so choices with different labels or
    // details but the same identifier are equal.
    if (identifier != that->identifier) return false;
    return action::equals(other);
}

// Example: label "Pick", detail "two" gives "Pick: Choose two".
std::string action_choose_identifier::to_string() const { return text + ": Choose " + detail; }

bool action_choose_identifier::execute(game_state*, action_group_list&) { return false; }
