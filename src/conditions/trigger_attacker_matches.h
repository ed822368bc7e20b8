#pragma once

#include "conditions/condition.h"

// A trigger filter on the events that carry the running attack
// (EVENT_ID_ATTACK_DICE_CALCULATED, EVENT_ID_DONE_CALCULATIONS_FROM_ROLL,
// EVENT_ID_COMBAT_ENDED): some attacker of the attack matches the piece
// conditions. An attack without attackers never passes.
class trigger_attacker_matches : public condition {
public:
    condition_list piece_conditions;

    explicit trigger_attacker_matches(const condition_list& piece_conditions);
    ~trigger_attacker_matches() override;
    // The event data is the attack (action_attack).
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
    bool reads_event(int event_id) const override;
};
