#pragma once

#include <string>

#include "actions/action.h"

// Records that the declaring player uses the current action phase to
// shift.
class action_declare_shifting : public action {
public:
    static constexpr int class_type_id = 11;

    ::player* declaring_player;

    action_declare_shifting();
    void init(::player* chooser, ::player* declaring);
    // "Choose to shift for this action phase".
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
