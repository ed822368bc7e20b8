#pragma once

#include <string>

#include "actions/action.h"

class zone;

// The option of choosing one zone. Executing it changes nothing: the rule
// that offered it reads the zone.
class action_choose_zone : public action {
public:
    static constexpr int class_type_id = 28;

    ::zone* zone;
    std::string text;

    action_choose_zone();
    void init(::player* chooser, ::zone* chosen, const std::string& label);
    // Same zone id, then the action equality; the label is not compared.
    bool equals(const action& other) const override;
    // "<label>: Choose [<zone>]".
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
