#pragma once

#include <string>

#include "actions/action.h"

class ability;

// The option of choosing one ability. Executing it changes nothing: the
// rule that offered it reads the ability.
class action_choose_ability : public action {
public:
    static constexpr int class_type_id = 32;

    ::ability* ability;
    std::string text;

    action_choose_ability();
    void init(::player* chooser, ::ability* chosen, const std::string& label);
    // Equal abilities (by the ability's own equality), then the action
    // equality; the label is not compared.
    bool equals(const action& other) const override;
    // "<label>: Choose <ability>".
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
