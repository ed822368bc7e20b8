#pragma once

#include <string>

#include "actions/action.h"

// The option of choosing one numbered alternative, shown by its detail text.
// Executing it changes nothing: the rule that offered it reads the number.
class action_choose_identifier : public action {
public:
    static constexpr int class_type_id = 39;

    int identifier;
    std::string text;
    std::string detail;

    action_choose_identifier();
    void init(::player* chooser, int chosen, const std::string& label, const std::string& shown_detail);
    // Same identifier, then the action equality; label and detail are not
    // compared.
    bool equals(const action& other) const override;
    // "<label>: Choose <detail>".
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
