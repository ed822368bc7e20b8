/*
 * Trigger filter that reads the running attack from the event data and passes when any attacker
 * passes the piece conditions; reads_event names the three events whose data is that attack.
 */
#include "conditions/trigger_attacker_matches.h"

#include "actions/action_attack.h"
#include "foundation/condition_types.h"
#include "journal/events/event_ids.h"

trigger_attacker_matches::trigger_attacker_matches(const condition_list& piece_conditions_)
    : condition("trigger on attacker(s) matching"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_TRIGGER_ATTACKER_MATCHES;
}

// The listed conditions belong to the program, not to this list.
trigger_attacker_matches::~trigger_attacker_matches() {}

bool trigger_attacker_matches::test_trigger(game_state* game, ability* source, void* event_data, bool*) {
    // Only after can_read_trigger_data agrees is the data cast below.
    if (!can_read_trigger_data(source, event_data)) return false;
    // The senders hand over the attack itself.
    const action_attack* attack = static_cast<const action_attack*>(event_data);
    for (piece* attacker : attack->attackers) {
        // Stops at the first matching attacker; later attackers are not tested. An empty filter
        // passes at the first attacker.
        if (piece_conditions_met(piece_conditions, game, source, attacker)) return true;
    }
    return false;
}

// Each listed event has to carry an action_attack, since test_trigger casts its data to one; an
// event added here must do the same.
bool trigger_attacker_matches::reads_event(int event_id) const {
    return event_id == EVENT_ID_ATTACK_DICE_CALCULATED || event_id == EVENT_ID_DONE_CALCULATIONS_FROM_ROLL ||
           event_id == EVENT_ID_COMBAT_ENDED;
}
