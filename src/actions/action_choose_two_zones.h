#pragma once

#include <string>

#include "actions/action.h"

class zone;

// The option of choosing an ordered pair of zones (for example a cell to
// move from and one to move to). Executing it changes nothing: the rule
// that offered it reads both zones.
class action_choose_two_zones : public action {
public:
    static constexpr int class_type_id = 40;

    zone* first_zone;
    zone* second_zone;
    std::string text;

    action_choose_two_zones();
    void init(::player* chooser, zone* first, zone* second, const std::string& label);
    // Same first zone id and same second zone id (the order counts), then
    // the action equality; the label is not compared.
    bool equals(const action& other) const override;
    // "<label>: Choose [<first> and <second>]".
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
