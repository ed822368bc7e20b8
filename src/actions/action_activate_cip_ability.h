#pragma once

#include <string>

#include "actions/action.h"

class triggered_ability;

// Makes a piece's comes-into-play ability resolve again, on demand: the
// ability acts for the given player and is handed to the engine as if it had
// triggered. Nothing is paid or recorded. A single step.
class action_activate_cip_ability : public action {
public:
    static constexpr int class_type_id = 34;

    // The player the triggered ability acts for.
    ::player* ability_player;
    triggered_ability* cip_ability;

    action_activate_cip_ability();
    void init(::player* chooser, ::player* ability_player, triggered_ability* cip_ability);

    // Another such activation of an equal ability, and the action equality.
    bool equals(const action& other) const override;
    // "Activate <owner>'s {CiP} ability", then ": <text>" when the ability
    // has a text.
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
