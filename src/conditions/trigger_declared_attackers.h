#pragma once

#include "conditions/condition.h"

// A trigger filter on EVENT_ID_DECLARED_ATTACKERS: some declared attacker
// matches the piece conditions. With combat_only only the attackers of a
// strike count, not those of a deathblow or a special attack. A declaration
// of no attackers never passes.
class trigger_declared_attackers : public condition {
public:
    condition_list piece_conditions;
    bool combat_only;

    trigger_declared_attackers(const condition_list& piece_conditions, bool combat_only);
    ~trigger_declared_attackers() override;
    // The event data is the event's event_info_declared_attackers.
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
    bool reads_event(int event_id) const override;
};
