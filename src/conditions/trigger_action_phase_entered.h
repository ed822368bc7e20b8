#pragma once

#include "conditions/condition.h"

// A trigger filter on the declared action phase, whatever the event: while
// the ability's piece stands on the board, the current phase is an action
// phase in which shifting (with shift) or striking (without) has been
// declared. With for_controller only the phases of the piece's controller
// count. With first_phase_only only each player's first action phase counts,
// with second_phase_only only the second; with both, the first.
class trigger_action_phase_entered : public condition {
public:
    bool shift;
    bool first_phase_only;
    bool second_phase_only;
    bool for_controller;

    trigger_action_phase_entered(bool first_phase_only, bool second_phase_only, bool for_controller, bool shift);
    ~trigger_action_phase_entered() override;
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
};
