#pragma once

#include "actions/action.h"

// Ends the current phase and enters the next one that is not skipped: the
// only way the phase sequence advances. When leaving the phase makes
// triggered abilities queue, they resolve first and the next phase is
// entered in a second step.
class action_goto_next_phase : public action {
public:
    static constexpr int class_type_id = 8;

    action_goto_next_phase();
    void init(::player* p);
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
