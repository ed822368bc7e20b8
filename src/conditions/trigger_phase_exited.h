#pragma once

#include <vector>

#include "conditions/condition.h"

// A trigger filter on the phase the game is in, whatever the event (made
// for EVENT_ID_PHASE_EXIT, raised while the phase being left is still
// current): the current phase is one of the listed PHASE_ID_* values and,
// with only_if_active_player, the player acting in it controls the
// ability's piece. An empty list never passes.
class trigger_phase_exited : public condition {
public:
    std::vector<int> phase_ids;
    bool only_if_active_player;

    trigger_phase_exited(const std::vector<int>& phase_ids, bool only_if_active_player);
    ~trigger_phase_exited() override;
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
};
