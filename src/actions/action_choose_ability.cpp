/*
 * Represents choosing one ability from those offered. Executing it does nothing and answers false,
 * so only the ability pointer matters to whoever reads it.
 */
#include "actions/action_choose_ability.h"

#include "abilities/framework/ability.h"

action_choose_ability::action_choose_ability() : ability(nullptr) { type_id = class_type_id; }

void action_choose_ability::init(::player* chooser, ::ability* chosen, const std::string& label) {
    player = chooser;
    parent = nullptr;
    ability = chosen;
    text = label;
}

bool action_choose_ability::equals(const action& other) const {
    const action_choose_ability* that = dynamic_cast<const action_choose_ability*>(&other);
    if (that == nullptr) return action::equals(other);
    // Dereferences both abilities.
    if (!ability->equals(*that->ability)) return false;
    return action::equals(other);
}

std::string action_choose_ability::to_string() const { return text + ": Choose " + ability->to_string(); }

bool action_choose_ability::execute(game_state*, action_group_list&) { return false; }
